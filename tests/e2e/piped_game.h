// The real binary run headless as an outside driver runs it: its script written to its standard
// input a line at a time through a pipe held open, its dumps read as they come. Used by the
// end-to-end tests of saved games and of watched games.
#pragma once

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "dumps.h"
#include "test_support.h"

struct PipedGame {
    pid_t pid = -1;
    int input = -1;               // the script, the game's standard input; -1 once closed
    std::FILE* output = nullptr;  // the dumps, the game's standard output

    // Starts bolaro in dir with the source tree's data and args. A game still running after
    // limitSeconds is ended by its alarm, so a game that waits for ever fails a test rather
    // than hanging it. A small outputPipeBytes keeps the game close behind its reader.
    void start(const std::string& dir, const std::vector<std::string>& args, unsigned limitSeconds = 120,
               int outputPipeBytes = 0) {
        int in[2], out[2];
        ASSERT_EQ(pipe(in), 0);
        ASSERT_EQ(pipe(out), 0);
        if (outputPipeBytes > 0) {
            ASSERT_GE(fcntl(out[1], F_SETPIPE_SZ, outputPipeBytes), outputPipeBytes);
        }
        std::vector<std::string> words = {"bolaro", "--data", sourceDir() + "/data"};
        words.insert(words.end(), args.begin(), args.end());
        std::vector<char*> argv;
        for (std::string& w : words) argv.push_back(w.data());
        argv.push_back(nullptr);
        const std::string binary = bolaroBinary();
        pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            dup2(in[0], 0);
            dup2(out[1], 1);
            close(in[1]);
            close(out[0]);
            if (chdir(dir.c_str()) != 0) _exit(127);
            alarm(limitSeconds);
            execv(binary.c_str(), argv.data());
            _exit(127);
        }
        close(in[0]);
        close(out[1]);
        input = in[1];
        output = fdopen(out[0], "r");
    }
    void send(const std::string& line) {
        std::string text = line + "\n";
        ASSERT_EQ(write(input, text.data(), text.size()), static_cast<ssize_t>(text.size()));
    }
    // The next dump whose heading begins with heading ("--- screen", "--- wait"); fewer than 25
    // rows when the game's output ended first.
    dumps::Dump nextDump(const std::string& heading = "--- screen") {
        dumps::Dump dump;
        char line[4096];
        while (std::fgets(line, sizeof line, output))
            if (std::string(line).rfind(heading, 0) == 0) {
                dump.heading = line;
                dump.heading.pop_back();
                break;
            }
        for (int r = 0; r < 25 && !dump.heading.empty() && std::fgets(line, sizeof line, output); ++r) {
            dump.rows.push_back(line);
            dump.rows.back().pop_back();
        }
        return dump;
    }
    void closeInput() {
        if (input >= 0) close(input);
        input = -1;
    }
    // All the game still writes, up to its end.
    std::string rest() {
        std::string text;
        char chunk[4096];
        std::size_t n;
        while ((n = std::fread(chunk, 1, sizeof chunk, output)) > 0) text.append(chunk, n);
        return text;
    }
    // Ends the game the hard way; returns the signal that ended it.
    int kill() {
        ::kill(pid, SIGKILL);
        return waitForEnd();
    }
    // The exit status as minus its value, or the signal that ended the game.
    int waitForEnd() {
        closeInput();
        int status = 0;
        waitpid(pid, &status, 0);
        std::fclose(output);
        return WIFSIGNALED(status) ? WTERMSIG(status) : -WEXITSTATUS(status);
    }
};
