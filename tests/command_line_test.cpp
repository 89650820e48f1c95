// The command line: every option, its values, and the arguments that are refused.
#include "command_line.h"

#include <string>
#include <vector>

#include "test_support.h"

namespace {

std::vector<const char*> argvOf(const std::vector<const char*>& arguments) {
    std::vector<const char*> argv = {"bolaro"};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    return argv;
}

CommandLine parse(const std::vector<const char*>& arguments, const char* noColor = nullptr) {
    std::vector<const char*> argv = argvOf(arguments);
    return parseCommandLine(static_cast<int>(argv.size()), argv.data(), noColor);
}

TEST(CommandLineTest, NoArgumentsPlaysInColourWithTheDefaults) {
    CommandLine r = parse({});
    EXPECT_EQ(r.action, CommandAction::Play);
    EXPECT_FALSE(r.monochrome);
    EXPECT_EQ(r.dataDir, "");
    EXPECT_FALSE(r.hasSeed);
    EXPECT_EQ(r.speed, 1.0);
    EXPECT_FALSE(r.cp860);
    EXPECT_EQ(r.scriptPath, "");
    EXPECT_EQ(r.traceWaitsMs, 0);
    EXPECT_EQ(r.simulateSeasons, 0);
    EXPECT_FALSE(r.keyTest);
}

TEST(CommandLineTest, EveryOptionIsRead) {
    CommandLine r = parse({"m", "--data", "/tmp/clubes", "--seed", "18446744073709551615", "--speed=2.5", "--cp860",
                           "--script", "-", "--trace-waits", "300"});
    EXPECT_EQ(r.action, CommandAction::Play);
    EXPECT_TRUE(r.monochrome);
    EXPECT_EQ(r.dataDir, "/tmp/clubes");
    EXPECT_TRUE(r.hasSeed);
    EXPECT_EQ(r.seed, 18446744073709551615ull);
    EXPECT_EQ(r.speed, 2.5);
    EXPECT_TRUE(r.cp860);
    EXPECT_EQ(r.scriptPath, "-");
    EXPECT_EQ(r.traceWaitsMs, 300);

    CommandLine sim = parse({"--simulate", "3", "--seed=7"});
    EXPECT_EQ(sim.simulateSeasons, 3);
    EXPECT_EQ(sim.seed, 7u);
    EXPECT_TRUE(parse({"--keys"}).keyTest);
    // A seed is any 64-bit integer: a negative one seeds with its two's-complement bits.
    EXPECT_EQ(parse({"--seed", "-1"}).seed, UINT64_MAX);
    EXPECT_EQ(parse({"--seed=-9223372036854775808"}).seed, 0x8000000000000000ull);
    EXPECT_EQ(parse({"--speed", "0.01"}).speed, 0.01);
    EXPECT_EQ(parse({"--speed", "1000"}).speed, 1000.0);
    EXPECT_EQ(parse({"-h"}).action, CommandAction::Help);
}

TEST(CommandLineTest, CheckDataTakesAnOptionalDirectory) {
    const struct {
        std::vector<const char*> arguments;
        const char* checkDir;  // the directory given to --check-data
        const char* dataDir;   // --data
    } cases[] = {
        {{"--check-data"}, "", ""},
        {{"--check-data", "ligas/minha"}, "ligas/minha", ""},
        {{"--check-data=ligas"}, "ligas", ""},
        {{"--check-data", "--data", "ligas"}, "", "ligas"},  // an option is not its directory
        {{"--data", "ligas", "--check-data"}, "", "ligas"},
    };
    for (const auto& c : cases) {
        CommandLine r = parse(c.arguments);
        EXPECT_EQ(r.action, CommandAction::Play) << c.arguments.size();
        EXPECT_TRUE(r.checkData);
        EXPECT_EQ(r.checkDataDir, c.checkDir);
        EXPECT_EQ(r.dataDir, c.dataDir);
    }
}

TEST(CommandLineTest, MonochromeFromTheFirstArgumentOrNoColor) {
    const struct {
        std::vector<const char*> arguments;
        const char* noColor;
        bool monochrome;
    } cases[] = {
        {{"M"}, nullptr, true},
        {{"m", "--cp860"}, nullptr, true},
        {{}, "1", true},
        {{}, "", false},  // set but empty does not count
        {{"--cp860"}, nullptr, false},
    };
    for (const auto& c : cases) {
        CommandLine r = parse(c.arguments, c.noColor);
        EXPECT_EQ(r.action, CommandAction::Play);
        EXPECT_EQ(r.monochrome, c.monochrome) << (c.arguments.empty() ? "(none)" : c.arguments[0]);
    }
}

TEST(CommandLineTest, HelpAndVersionAnswerWhateverFollows) {
    EXPECT_EQ(parse({"--help"}).action, CommandAction::Help);
    EXPECT_EQ(parse({"M", "--version", "--bogus"}).action, CommandAction::Version);
    EXPECT_EQ(parse({"--help", "--simulate", "0"}).action, CommandAction::Help);
    EXPECT_NE(std::string(helpText()).find("--trace-waits MS"), std::string::npos);
    EXPECT_EQ(std::string(usageLine()).rfind("usage: bolaro [M|m]", 0), 0u);
}

TEST(CommandLineTest, WrongArgumentsAreUsageErrors) {
    const struct {
        std::vector<const char*> arguments;
        const char* because;  // part of the error message
    } cases[] = {
        {{"--bogus"}, "unknown option --bogus"},
        {{"--cp860", "M"}, "unknown option M"},  // M counts only as the first argument
        {{"x"}, "unknown option x"},
        {{"--data"}, "--data needs a value"},
        {{"--data="}, "--data needs a value"},
        {{"--seed", "-"}, "--seed needs a whole number"},
        {{"--seed", "12a"}, "--seed needs a whole number"},
        {{"--seed", "18446744073709551616"}, "--seed needs a whole number"},
        {{"--seed", "-9223372036854775809"}, "--seed needs a whole number"},
        {{"--speed", "0"}, "--speed needs a number from 0.01 to 1000"},
        {{"--speed", "-2"}, "--speed needs a number from 0.01 to 1000"},
        {{"--speed", "fast"}, "--speed needs a number from 0.01 to 1000"},
        {{"--speed", "inf"}, "--speed needs a number from 0.01 to 1000"},
        {{"--speed", "1e-300"}, "--speed needs a number from 0.01 to 1000"},
        {{"--speed", "0.0099"}, "--speed needs a number from 0.01 to 1000"},
        {{"--speed", "1000.5"}, "--speed needs a number from 0.01 to 1000"},
        {{"--speed"}, "--speed needs a value"},
        {{"--script"}, "--script needs a value"},
        {{"--simulate", "0"}, "--simulate needs a number of seasons"},
        {{"--simulate", "two"}, "--simulate needs a number of seasons"},
        {{"--trace-waits", "100"}, "--trace-waits works only with --script"},
        {{"--script", "-", "--trace-waits", "0"}, "--trace-waits needs milliseconds"},
        {{"--script", "-", "--trace-attrs"}, "--trace-attrs works only with --trace-waits"},
        {{"--script", "a.txt", "--simulate", "2"}, "cannot be used together"},
        {{"--keys", "--script", "-"}, "--keys tests the terminal"},
        {{"--cp860=yes"}, "--cp860 takes no value"},
        {{"--check-data", "--simulate", "2"}, "--check-data cannot be used with"},
        {{"--check-data", "d", "--data", "e"}, "either to --check-data or to --data"},
        {{"--check-data="}, "--check-data= needs a directory"},
    };
    for (const auto& c : cases) {
        CommandLine r = parse(c.arguments);
        std::string shown;
        for (const char* a : c.arguments) shown += std::string(a) + " ";
        EXPECT_EQ(r.action, CommandAction::UsageError) << shown;
        EXPECT_NE(r.error.find(c.because), std::string::npos) << shown << "-> " << r.error;
    }
}

}  // namespace
