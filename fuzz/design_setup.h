#pragma once
// What the design targets share: the design window's set-up as its tests
// build it (a scratch installation that is also the students' folder and a
// new milling drawing; for the writer, a CNC format of its own), made
// afresh for each input. The fixtures are the tests' own, so that a target
// reads its input exactly as the tests' inputs are read; TestBody is never
// run.
#include <string>

#include "design/exchange/exchange_fixture.h"
#include "design/writer/writer_fixture.h"
#include "fuzz/gui_application.h"

namespace trunovo::fuzz {

// The application is made before the fixture, which may draw.
struct WithGuiApplication {
    WithGuiApplication() { EnsureGuiApplication(); }
};

template <class Fixture>
struct FixtureRun : WithGuiApplication, Fixture {
    void TestBody() override {}

    // The input as a file of the scratch folder; its path.
    std::string InputFile(const std::string& name, const std::string& bytes) {
        this->Dir.WriteBytes(name, bytes);
        return this->Dir.File(name);
    }
};

using DesignSetupRun = FixtureRun<design::ExchangeFixture>;
using WriterRun = FixtureRun<design::WriterFixture>;

}  // namespace trunovo::fuzz
