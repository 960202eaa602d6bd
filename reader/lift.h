// Opening brackets: "(", "[" and "{".
#pragma once

bool liftsane(char u);
void liftmust(char u);
