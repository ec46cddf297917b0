/*
 * Builds a test rig around a split job. The constructor lays out a temporary program folder with a
 * source, a profile and an output folder, then creates the job against a scripted host. It also
 * connects the job's signals so each report is recorded in the rig's lists or its end field. Tests
 * call plan, then start, then wait on the recorded end or progress while Qt events are processed.
 */
#include "splitjobrig.h"

#include <QTest>
#include <gtest/gtest.h>

bool ScriptedHost::confirmOverwrite(const QString& outputPath)
{
    questions.append(outputPath);
    // With no queued answer the host says No, so an unscripted question never overwrites; the
    // question is still recorded.
    if (answers.empty())
        return false;
    const bool answer = answers.front();
    answers.pop_front();
    return answer;
}

SplitJobRig::SplitJobRig()
{
    program.writeFile("in/a.mp4", "video");
    program.writeFile("Profiles/Test.apf", "[Main]\n");
    program.makeFolder("out");
    sourcePath = program.path("in/a.mp4");
    outputDir = program.path("out");
    profilePath = program.path("Profiles/Test.apf");
    context.AppDir = program.appDir();
    context.EncoderPath = context.AppDir + QStringLiteral("wmaspi.dll");

    job = std::make_unique<SplitJob>(context, host);
    // Passing the job as context ties each connection to the job's lifetime, so these lambdas
    // capturing this stop with it.
    QObject::connect(job.get(), &SplitJob::pieceStarted, job.get(), [this](int n, const QString& label) {
        started.append({n, label});
    });
    QObject::connect(job.get(), &SplitJob::progressChanged, job.get(), [this](int current, int total) {
        progress.append({current, total});
    });
    QObject::connect(job.get(), &SplitJob::pieceEnded, job.get(),
                     [this](const PieceReport& report) { pieces.append(report); });
    QObject::connect(job.get(), &SplitJob::ended, job.get(), [this](const SplitJobEnd& e) { end = e; });
}

SplitPlan SplitJobRig::plan(const char* start, const char* stop, SplitMode mode, const char* sections)
{
    host.mode = mode;
    SplitInputs inputs;
    inputs.sourcePath = sourcePath;
    inputs.startText = QString::fromLatin1(start);
    inputs.endText = QString::fromLatin1(stop);
    inputs.mode = mode;
    inputs.sectionText = QString::fromLatin1(sections);
    inputs.profilePath = profilePath;
    inputs.outputDir = outputDir;
    // One hour in milliseconds: 3600 seconds times 1000 gives 3600000.
    inputs.durationMs = 3600 * 1000;
    const auto result = SplitPlan::make(inputs);
    if (const auto* refusal = std::get_if<SplitRefusal>(&result)) {
        ADD_FAILURE() << "refused: " << refusal->text.toStdString();
        // Throwing ends the test, since a refused result holds no plan to return.
        throw std::runtime_error("the test's plan was refused");
    }
    return std::get<SplitPlan>(result);
}

void SplitJobRig::start(const SplitPlan& plan, const QString& switches, const SplitJobOptions& options)
{
    job->start(plan, switches, options);
}

bool SplitJobRig::waitForEnd(int timeoutMs) const
{
    // qWaitFor keeps processing events so queued signals can set end, and returns false once the
    // timeout passes.
    return QTest::qWaitFor([this] { return end.has_value(); }, timeoutMs);
}

bool SplitJobRig::waitForProgress(int timeoutMs) const
{
    return QTest::qWaitFor([this] { return !progress.isEmpty(); }, timeoutMs);
}
