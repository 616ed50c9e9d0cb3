#!/usr/bin/env python3
"""Plants known faults in the readers, the rules, the settings and the announcer, one at
a time, in a scratch copy of the tree, and reports which checks catch each: the plain
tests of the helpers and rules, the window tests a fault names, and the fuzz targets,
run exactly as .ci/run runs them.

    python3 scripts/planted_faults.py [--scratch DIR] [--only NAME ...] [--tests-only]

--tests-only leaves out the fuzz targets (CI plants the record's faults so, in bounded time).

Exits 1 when a fault goes unnoticed or the unchanged tree fails a check."""

import argparse
import os
import re
import shutil
import subprocess
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

# name, file, [(text in the file, what it becomes)], optionally the window tests that
# run besides the plain ones; every text must occur exactly once.
FAULTS = [
    ("decimal digits ignored", "helpers/parse.cpp",
     [("            number = number * 10.0L + (text[p] - '0');\n            ++digits;\n            ++fractionDigits;\n",
       "            ++digits;\n")]),
    ("integer limit off by one", "helpers/parse.cpp",
     [("limit = negative ? 2147483648u : 2147483647u;", "limit = negative ? 2147483648u : 2147483648u;")]),
    ("sign of a real dropped", "helpers/parse.cpp",
     [("return negative ? -result : result;", "return result;")]),
    ("wrong value for a decimal comma", "helpers/linearreader.cpp",
     [("    if (i < s.size() && (s[i] == ',' || s[i] == '.')) {\n",
       "    const bool comma = i < s.size() && s[i] == ',';\n    if (i < s.size() && (s[i] == ',' || s[i] == '.')) {\n"),
      ("__builtin_mul_overflow(den, 10, &den)", "__builtin_mul_overflow(den, comma ? 1 : 10, &den)")]),
    ("row verdicts inverted", "rules/worksheet.cpp",
     [("verdict.rows[i] = {true, mark == Mark::Right, mark, RightSide::Neither};",
       "verdict.rows[i] = {true, mark != Mark::Right, mark, RightSide::Neither};")]),
    ("solution check switched off", "rules/worksheet.cpp",
     [("else if (!SameSolutions(", "else if (false && !SameSolutions(")]),
    ("swapped sides refused", "rules/worksheet.cpp",
     [("(*l == now.left && *r == now.right) || (*l == now.right && *r == now.left)",
       "*l == now.left && *r == now.right")]),
    ("a value returned on error", "helpers/parse.cpp",
     [("        if (number > limit) {\n            errorPos = static_cast<int>(p) + 1;\n            return 0;\n",
       "        if (number > limit) {\n            errorPos = static_cast<int>(p) + 1;\n"
       "            return static_cast<std::int32_t>(number);\n")]),
    ("a leading minus ignored", "helpers/linearreader.cpp",
     [("        if (sum && negate)\n", "        if (sum && negate && false)\n")]),
    ("division computed as multiplication", "helpers/linearreader.cpp",
     [("return divide ? Div(l, r) : Mul(l, r);", "return divide ? Mul(l, r) : Mul(l, r);")]),
    # Further variants of the same faults, elsewhere.
    ("a leading minus ignored (whole numbers)", "helpers/parse.cpp",
     [("    if (negative)\n        bits = 0u - bits;\n", "")]),
    ("division computed as multiplication (fractions)", "helpers/rational.cpp",
     [("return Mul(l, *Rational::Make(r.Den(), r.Num()));", "return Mul(l, r);")]),
    ("division computed as multiplication (steps)", "helpers/linear.cpp",
     [("    case StepKind::Divide:\n        return Div(side, step.operand);",
       "    case StepKind::Divide:\n        return Mul(side, step.operand);")]),
    # A click exactly 0.2 units off the line.
    ("tolerance edge judged right", "rules/graph.cpp",
     [("return Abs(m * x + __int128{c} * 100 - y) < kToleranceHundredths;",
       "return Abs(m * x + __int128{c} * 100 - y) <= kToleranceHundredths;")]),
    ("graph check in 64 bits", "rules/graph.cpp",
     [("const __int128 x = plane::HundredthsX(pixel.X), y = plane::HundredthsY(pixel.Y);\n    return Abs(m * x",
       "const std::int64_t x = plane::HundredthsX(pixel.X), y = plane::HundredthsY(pixel.Y);\n    return Abs(m * x")]),
    # What a screen reader hears of a task with slope 0.
    ("slope 0 and intercept 0 spoken as nothing", "rules/wording.cpp",
     [("        return text + IntegerText(c);", "        return c == 0 ? text : text + IntegerText(c);")]),
    # Readers and rules against the fuzz targets' own reckoning.
    ("exact numbers of 19 digits wrap", "helpers/exactnumber.cpp",
     [("constexpr std::size_t kMaxDigits = 18;", "constexpr std::size_t kMaxDigits = 19;")]),
    ("a faulty step after the last row leaves the row right", "rules/worksheet.cpp",
     [("            if (last > 0)\n                verdict.rows[last] = {true, false, Mark::Wrong};\n", "")]),
    ("solution set places dropped", "helpers/linearreader.cpp",
     [("result.places.push_back(DecimalPlaces(element));", "result.places.push_back(0 * DecimalPlaces(element));")]),
    # Whole numbers at the limits of their types.
    ("pixel difference in 32 bits", "helpers/plane.h",
     [("(std::int64_t{pixelX} - kOriginX)", "std::int64_t{pixelX - kOriginX}")]),
    ("intercept differences in 32 bits", "rules/slope.cpp",
     [("const std::int64_t rise = std::int64_t{Q.Y} - P.Y;\n    const std::int64_t run = std::int64_t{Q.X} - P.X;\n    const double",
       "const std::int64_t rise = Q.Y - P.Y;\n    const std::int64_t run = Q.X - P.X;\n    const double")]),
    # Settings and the announcer.
    ("a size between the offered ones taken", "settings/settings.cpp",
     [("if (ok && std::find(std::begin(kSizes), std::end(kSizes), size) != std::end(kSizes))",
       "if (ok && size >= kSizes[0] && size <= std::end(kSizes)[-1])")], ["test_settings"]),
    ("a closed window's announcements spoken later", "widgets/access.cpp",
     [("            m_pending.clear();\n            m_flush.stop();\n", "")], ["test_speech"]),
    # What the headers promise.
    ("the slope text says -0", "rules/slope.cpp",
     [("return NoMinusOnZero(FixedText(M, 1, 0));", "return FixedText(M, 1, 0);")]),
    ("a cell with a plus refused", "rules/table.cpp",
     [("(number[0] == '-' || number[0] == '+')", "number[0] == '-'")]),
    # The record of practice; its tests run in Berlin (see main), where a UTC stamp shows.
    ("tasks stamped in UTC", "record/progressstore.cpp",
     [("return time.toOffsetFromUtc(time.offsetFromUtc()).toString(Qt::ISODate);",
       "return time.toUTC().toString(Qt::ISODate);")], ["test_progress"]),
    ("a trainer's task stamped in UTC", "trainers/practice.cpp",
     [("return g_clock ? g_clock() : QDateTime::currentDateTime();",
       "return g_clock ? g_clock() : QDateTime::currentDateTimeUtc();")], ["test_progress"]),
    ("the earlier tasks of a read-only folder not counted", "record/progressstore.cpp",
     [("m_ready = kind != Kind::Foreign", "m_ready = false && kind != Kind::Foreign")], ["test_progress"]),
    ("the CSV's worked-solution column read from the hints", "record/progressstore.cpp",
     [("sqlite->columnInt(rows, 6) != 0,", "sqlite->columnInt(rows, 5) != 0,")], ["test_progress"]),
    ("a lock longer than the busy timeout sends the record into memory", "record/progressstore.cpp",
     [("    if (m_path.isEmpty())\n        return false;\n    holdFor(",
       "    if (m_path.isEmpty())\n        return false;\n    if (Busy(error)) {\n        m_pending.clear();\n"
       "        openInMemory();\n        return true;\n    }\n    holdFor(")], ["test_progress"]),
    ("a damaged file put aside without its tasks", "record/progressstore.cpp",
     [("    m_pending.insert(m_pending.begin(), saved.begin(), saved.end());\n", "")], ["test_progress"]),
    ("the tasks rescued from a damaged file all given to the first pupil", "record/progressstore.cpp",
     [("task.pupil = pupil >= 0 ? row.value(pupil).toLongLong() : 1;", "task.pupil = 1;")], ["test_progress"]),
    ("a task due set again at mittel whatever its level", "app/unit1.cpp",
     [("entry->setTask(*task, LevelNamed(level.toStdString()).value_or(kDefaultLevel))",
       "entry->setTask(*task, kDefaultLevel)")], ["test_adaptive"]),
    # A worked solution's signs and what a screen reader hears of the drawing.
    ("the intercept's worked step with the wrong sign", "rules/hints_slope.cpp",
     [('(product.Num() > 0 ? "\\xE2\\x88\\x92" : "+")', '(product.Num() > 0 ? "+" : "\\xE2\\x88\\x92")')],
     ["test_hints"]),
    ("F1 describes another line in function-equation mode", "trainers/briefing.cpp",
     [("DrawingDescription::LineOnGrid(unit4::X1, Form4->YA)",
       "DrawingDescription::LineOnGrid(Rational(Form4->YA), static_cast<std::int32_t>(unit4::X1.Num()))")],
     ["test_access"]),
    ("a click judged against the numerator of a fractional slope", "rules/graph.cpp",
     [("const __int128 d = __int128{a.Den()} * b.Den();", "const __int128 d = __int128{b.Den()};")]),
    ("a rounded decimal for a fraction's slope judged right", "rules/graph.cpp",
     [("return ReadExactNumber(slope) == X1 && ReadExactNumber(intercept) == Rational(YA);",
       "const auto typed = ReadExactNumber(slope);\n"
       "    const auto off = typed ? Sub(*typed, X1) : std::nullopt;\n"
       "    return off && off->Num() * 100 / off->Den() == 0 && ReadExactNumber(intercept) == Rational(YA);")]),
    ("a formula in the CSV file", "helpers/text.cpp",
     [("line += formula ? \"\\\"'\" : \"\\\"\";", "line += \"\\\"\";")]),
]

PLAIN_TESTS = ["test_helpers", "test_rational", "test_linear", "test_worksheet", "test_rules", "test_wholesolution"]
WINDOW_TESTS = sorted({test for fault in FAULTS for test in (fault[3] if len(fault) > 3 else [])})


def run(cmd, cwd, log):
    with open(log, "a") as out:
        out.write("$ " + " ".join(cmd) + "\n")
        out.flush()
        return subprocess.run(cmd, cwd=cwd, stdout=out, stderr=subprocess.STDOUT).returncode


def ci_fuzz_commands():
    """The fuzz runs of .ci/run: (target, its options, its corpus folder)."""
    text = open(os.path.join(ROOT, ".ci", "run")).read()
    runs = re.findall(r"\./(fuzz_\w+) ((?:-\S+ )+)(\S+)\)", text)
    if not runs:
        sys.exit("planted_faults: no fuzz run found in .ci/run")
    return [(target, options.split(), corpus) for target, options, corpus in runs]


def sync_tree(scratch):
    """Copies the tracked and the untracked, not ignored files that differ."""
    files = subprocess.run(["git", "ls-files", "-co", "--exclude-standard", "-z"], cwd=ROOT, check=True,
                           capture_output=True).stdout.decode().split("\0")
    for name in filter(None, files):
        source, target = os.path.join(ROOT, name), os.path.join(scratch, "tree", name)
        if not os.path.isfile(source):
            continue
        if os.path.exists(target) and open(source, "rb").read() == open(target, "rb").read():
            continue
        os.makedirs(os.path.dirname(target), exist_ok=True)
        shutil.copyfile(source, target)  # a new time stamp, so that make builds it again


def check(scratch, log, window_tests, fuzzing=True):
    """Builds and runs the plain tests, the given window tests and the fuzz targets;
    gives the names of those that fail."""
    tree = os.path.join(scratch, "tree")
    plain, fuzz = os.path.join(scratch, "build"), os.path.join(scratch, "build-fuzz")
    if not os.path.exists(os.path.join(plain, "CMakeCache.txt")):
        run(["cmake", "-S", tree, "-B", plain, "-DCMAKE_BUILD_TYPE=RelWithDebInfo"], tree, log)
    if fuzzing and not os.path.exists(os.path.join(fuzz, "CMakeCache.txt")):
        run(["cmake", "-S", tree, "-B", fuzz, "-DCMAKE_BUILD_TYPE=RelWithDebInfo", "-DQUADRILO_FUZZ=ON",
             "-DCMAKE_CXX_COMPILER=clang++-14", "-DBUILD_TESTING=OFF"], tree, log)
    failed = []
    tests = PLAIN_TESTS + window_tests
    if run(["cmake", "--build", plain, "-j2", "--target"] + tests, tree, log) != 0:
        return ["build"]
    os.environ["QT_QPA_PLATFORM"] = "offscreen"
    for test in tests:
        if run([os.path.join(plain, "tests", test), "--gtest_brief=1"], tree, log) != 0:
            failed.append(test)
    if not fuzzing:
        return failed
    if run(["cmake", "--build", fuzz, "-j2"], tree, log) != 0:
        return failed + ["fuzz build"]
    for target, options, corpus in ci_fuzz_commands():
        corpus_dir = os.path.join(fuzz, corpus)
        shutil.rmtree(corpus_dir, ignore_errors=True)
        os.makedirs(corpus_dir)
        if run(["./" + target] + options + [corpus], fuzz, log) != 0:
            failed.append(target)
    return failed


def plant(tree, file, edits):
    path = os.path.join(tree, file)
    text = original = open(path).read()
    for old, new in edits:
        if text.count(old) != 1:
            sys.exit(f"planted_faults: {file} no longer holds exactly one {old!r}")
        text = text.replace(old, new)
    open(path, "w").write(text)
    return original


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--scratch", default=os.path.join("/tmp", f"quadrilo-faults-{os.getuid()}"))
    parser.add_argument("--only", nargs="*", help="names of the faults to plant (default: all)")
    parser.add_argument("--tests-only", action="store_true", help="leave out the fuzz targets")
    args = parser.parse_args()
    os.environ.setdefault("CCACHE_BASEDIR", os.path.dirname(ROOT))
    # "Today" is the pupil's local day: far enough from UTC that a stamp in UTC shows.
    os.environ["TZ"] = "Europe/Berlin"
    fuzzing = not args.tests_only
    os.makedirs(args.scratch, exist_ok=True)
    log = os.path.join(args.scratch, "log.txt")
    open(log, "w").close()
    sync_tree(args.scratch)
    tree = os.path.join(args.scratch, "tree")

    faults = [f for f in FAULTS if not args.only or f[0] in args.only]
    window_tests = sorted({t for f in faults for t in (f[3] if len(f) > 3 else [])}) if args.only else WINDOW_TESTS
    baseline = check(args.scratch, log, window_tests, fuzzing)
    print(f"{'unchanged tree':52} {'fails ' + ', '.join(baseline) if baseline else 'passes'}", flush=True)
    caught = 0
    for name, file, edits, *window_tests in faults:
        original = plant(tree, file, edits)
        try:
            failed = check(args.scratch, log, window_tests[0] if window_tests else [], fuzzing)
        finally:
            open(os.path.join(tree, file), "w").write(original)
        caught += bool(failed)
        print(f"{name:52} {'caught by ' + ', '.join(failed) if failed else 'NOT CAUGHT'}", flush=True)
    print(f"{caught} of {len(faults)} planted faults caught (log: {log})")
    return 0 if caught == len(faults) and not baseline else 1


if __name__ == "__main__":
    sys.exit(main())
