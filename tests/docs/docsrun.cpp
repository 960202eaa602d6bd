// Runs the examples of a Markdown guide with the built velk and compares what
// each one does with what the guide says it does.
//
//   docsrun VELK FILE.md
//
// The guide's examples are fenced blocks of two kinds:
//
//   ```velk              a program, written verbatim to a file
//   ```run               what running it does:
//     $ velk WORDS...      the command line after "velk", split at blanks
//     stdin:               optional: the standard input, line by line
//     stdout:              optional: the exact standard output, line by line
//     stderr:              optional: the exact standard error, line by line
//     exit status N        the exit status the shell sees
//
// In a section the escape byte is written as the symbol U+241B, and a text
// that does not end in a newline ends with the line "\ No newline at end of
// file". An output stream that has no section must stay empty.
//
// A run block directly below a velk block (only blank lines and other run
// blocks of that program between) runs that program: it is written under the
// first word of the command line into a new empty folder, and velk runs there.
// Any other run block runs in a new copy of the guide's own folder, so it can
// name the example files kept beside the guide. A velk block without a run
// block directly below it is an error: every program in a guide is run.
// Without a stdin section standard input is /dev/null; each run gets 60
// seconds.
//
// Prints one line per failing example (FILE:LINE and what differs) and a
// closing count; exits 1 when any example fails or the guide holds none.

#include <sys/types.h>
#include <sys/wait.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

const std::string escsign = "\xE2\x90\x9B";  // U+241B, stands for the byte 27
const std::string nonewline = "\\ No newline at end of file";

struct Block {
  std::string info;
  int line;  // line of the opening fence, counted from 1
  bool gap;  // text other than blank lines stands between it and the block before
  std::vector<std::string> body;
};

struct Expect {
  std::vector<std::string> words;
  bool hasin = false, hasout = false, haserr = false;
  std::string in, out, err;
  int status = -1;
};

std::vector<Block> readblocks(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::vector<Block> blocks;
  std::string line;
  int number = 0;
  bool open = false, gap = false;
  while (std::getline(in, line)) {
    ++number;
    if (line.rfind("```", 0) == 0) {
      if (open) {
        open = false;
        gap = false;
      } else {
        open = true;
        std::string info = line.substr(3);
        while (!info.empty() && info.back() == ' ') info.pop_back();
        blocks.push_back({info, number, gap, {}});
      }
    } else if (open) {
      blocks.back().body.push_back(line);
    } else if (line.find_first_not_of(' ') != std::string::npos) {
      gap = true;
    }
  }
  return blocks;
}

std::string unsign(const std::string& text) {
  std::string out;
  for (size_t i = 0; i < text.size();) {
    if (text.compare(i, escsign.size(), escsign) == 0) {
      out += '\x1b';
      i += escsign.size();
    } else {
      out += text[i++];
    }
  }
  return out;
}

std::string sign(const std::string& text) {
  std::string out;
  for (char c : text) out += c == '\x1b' ? escsign : std::string(1, c);
  return out;
}

// Reads a run block; an empty string means it is well formed, else the fault.
std::string readexpect(const Block& block, Expect& want) {
  const auto& body = block.body;
  if (body.empty() || body[0].rfind("$ velk", 0) != 0) return "a run block begins with \"$ velk\"";
  std::istringstream words(body[0].substr(6));
  for (std::string word; words >> word;) want.words.push_back(word);
  if (body.size() < 2 || body.back().rfind("exit status ", 0) != 0)
    return "a run block ends with \"exit status N\"";
  want.status = std::atoi(body.back().c_str() + 12);
  std::string* section = nullptr;
  for (size_t i = 1; i + 1 < body.size(); ++i) {
    const std::string& line = body[i];
    if (line == "stdin:" && !want.hasin) {
      want.hasin = true;
      section = &want.in;
    } else if (line == "stdout:" && !want.hasout) {
      want.hasout = true;
      section = &want.out;
    } else if (line == "stderr:" && !want.haserr) {
      want.haserr = true;
      section = &want.err;
    } else if (!section) {
      return "text before a \"stdin:\", \"stdout:\" or \"stderr:\" line";
    } else if (line == nonewline) {
      if (section->empty() || section->back() != '\n') return "misplaced \"" + nonewline + "\"";
      section->pop_back();
    } else {
      *section += unsign(line) + "\n";
    }
  }
  return "";
}

std::string slurp(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Runs velk with the words in the folder; answers the status as a shell gives it.
int runvelk(const std::string& velk, const std::vector<std::string>& words, const fs::path& dir,
            bool hasin) {
  pid_t pid = fork();
  if (pid < 0) return -1;
  if (pid == 0) {
    if (chdir(dir.c_str()) != 0) _exit(126);
    int in = open(hasin ? ".velk-stdin" : "/dev/null", O_RDONLY);
    int out = open(".velk-stdout", O_WRONLY | O_CREAT | O_TRUNC, 0600);
    int err = open(".velk-stderr", O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (in < 0 || out < 0 || err < 0) _exit(126);
    dup2(in, 0);
    dup2(out, 1);
    dup2(err, 2);
    alarm(60);
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(velk.c_str()));
    for (const auto& word : words) argv.push_back(const_cast<char*>(word.c_str()));
    argv.push_back(nullptr);
    execv(velk.c_str(), argv.data());
    _exit(127);
  }
  int status = 0;
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  if (WIFEXITED(status)) return WEXITSTATUS(status);
  if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
  return -1;
}

void showdiff(const std::string& what, const std::string& want, const std::string& got) {
  std::cout << "  " << what << " differs; expected:\n" << sign(want) << (want.empty() || want.back() == '\n' ? "" : "\n" + nonewline + "\n")
            << "  but got:\n" << sign(got) << (got.empty() || got.back() == '\n' ? "" : "\n" + nonewline + "\n");
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: docsrun VELK FILE.md\n";
    return 2;
  }
  const std::string velk = fs::absolute(argv[1]).string();
  const fs::path guide = fs::absolute(argv[2]);
  const std::string name = guide.filename().string();
  const auto blocks = readblocks(guide.string());

  int passed = 0, failed = 0;
  const Block* program = nullptr;  // the velk block the next run block runs
  bool programrun = false;
  auto unrun = [&]() {
    if (program && !programrun) {
      std::cout << name << ":" << program->line << ": program without a run block\n";
      ++failed;
    }
  };
  for (const Block& block : blocks) {
    if (block.gap) {
      unrun();
      program = nullptr;
    }
    if (block.info == "velk") {
      unrun();
      program = &block;
      programrun = false;
      continue;
    }
    if (block.info != "run") {
      unrun();
      program = nullptr;
      continue;
    }
    Expect want;
    std::string fault = readexpect(block, want);
    if (fault.empty() && program && want.words.empty()) fault = "a program needs a file name after \"$ velk\"";
    if (!fault.empty()) {
      std::cout << name << ":" << block.line << ": " << fault << "\n";
      ++failed;
      continue;
    }

    char pattern[] = "/tmp/velk-docs-XXXXXX";
    if (!mkdtemp(pattern)) {
      std::cout << name << ":" << block.line << ": no scratch folder\n";
      return 1;
    }
    const fs::path dir = pattern;
    if (program) {
      std::ofstream file(dir / want.words[0], std::ios::binary);
      for (const auto& line : program->body) file << line << "\n";
      programrun = true;
    } else {
      fs::copy(guide.parent_path(), dir, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    }
    if (want.hasin) {
      std::ofstream file(dir / ".velk-stdin", std::ios::binary);
      file << want.in;
    }
    int status = runvelk(velk, want.words, dir, want.hasin);
    std::string out = slurp(dir / ".velk-stdout"), err = slurp(dir / ".velk-stderr");
    std::error_code ignored;
    fs::remove_all(dir, ignored);

    bool ok = status == want.status && out == want.out && err == want.err;
    if (ok) {
      ++passed;
      continue;
    }
    ++failed;
    std::cout << name << ":" << block.line << ": example fails\n";
    if (status != want.status)
      std::cout << "  exit status " << status << ", expected " << want.status << "\n";
    if (out != want.out) showdiff("standard output", want.out, out);
    if (err != want.err) showdiff("standard error", want.err, err);
  }
  unrun();
  std::cout << name << ": " << passed << " passed, " << failed << " failed\n";
  return failed == 0 && passed > 0 ? 0 : 1;
}
