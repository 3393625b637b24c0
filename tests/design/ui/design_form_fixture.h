#pragma once
// The design window offscreen on the set-up's scratch installation, at
// 800 × 600; ShowForm sets it up and shows it once the test's message
// texts are in place.
#include <gtest/gtest.h>

#include <QApplication>

#include "design/setup/design_setup_fixture.h"
#include "design/ui/design_form.h"
#include "design/ui/design_form_writer.h"

namespace trunovo::design {

struct DesignFormFixture : DesignSetupFixture {
    ~DesignFormFixture() override { Setup.UseWindow(nullptr); }

    void ShowForm() {
        Config.DesignWindow = {0, 0, 800, 600};
        Setup.UseWindow(&Form);
        Setup.InitDesignForm();
        Setup.InitDesignFolders();
        Form.show();
        QApplication::processEvents();
        Messages.Texts.clear();
    }

    DesignFormWriter Writing{*this};
    DesignForm Form{{Setup, Files, Model, Config, Writing.Writer}};
};

}  // namespace trunovo::design
