#pragma once
// The shading store on a scratch folder: the machine kind, a fixed random
// seed, the shipped message texts and the messages shown. Material
// pictures and colour files are written by the tests that need them.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>

#include <string>
#include <vector>

#include "motion/shading/billet_shading.h"
#include "motion/shading/material_colours.h"
#include "motion/shading/shade_colour.h"
#include "platform/picture.h"
#include "platform/text_file.h"
#include "shared/messages/caption_store.h"
#include "support/temp_folder.h"

namespace trunovo::motion {

inline QRgb ToRgb(int colour) { return qRgb(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF); }

struct ShadingFixture : ::testing::Test {
    static constexpr std::uint32_t kSeed = 4711;

    testing::TempFolder Dir;
    ShadingStore Store;
    shared::ConfigurationState Config;
    shared::ControlSelection Control;
    bool RoundPunch = false;
    platform::LcgRandom Random{kSeed};
    shared::MessageTable Messages;
    shared::RecordingMessenger Shown;
    ShadingContext Shading{Store, Config, Control, RoundPunch, Random, Messages, Shown};

    ShadingFixture() {
        Control.Checked = shared::ControlType::FanucMill1;
        shared::CaptionStore captions;
        Messages.LoadMessageList(std::string(TRUNOVO_DATA) + "/messages/Heiden.msg");
        Messages.BuildMessageTable(false, captions);
    }

    void UseLathe() {
        Config.TurningMode = 1;
        Control.Checked = shared::ControlType::FanucTurn1;
    }
    void UsePunch() { Control.Checked = shared::ControlType::CNCGravik; }

    // A mill's billet and tool, in pixels (the tool's length in millimetres).
    static ShadingSizes MillSizes(int planWidth, int planHeight, int sideHeight, int toolRadius, float toolLength,
                                  float scale = 1.0f) {
        ShadingSizes sizes;
        sizes.PlanBilletWidth = planWidth;
        sizes.PlanBilletHeight = planHeight;
        sizes.SideBilletHeight = sideHeight;
        sizes.ToolRadiusPx = toolRadius;
        sizes.ToolLength = toolLength;
        sizes.GraphicsScale = scale;
        return sizes;
    }

    // A picture of one colour in the scratch folder; its path.
    std::string WritePicture(const std::string& relative, int width, int height, QColor colour) const {
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(colour);
        Dir.WriteBytes(relative, "");  // makes the folders
        const std::string path = Dir.File(relative);
        EXPECT_TRUE(platform::SavePictureBmp(image, path)) << path;
        return path;
    }
    void WriteLines(const std::string& relative, const std::vector<std::string>& lines) const {
        Dir.WriteBytes(relative, platform::JoinTextLines(lines));
    }
    // X.bmp of one colour with its colour file X.txt; the picture's path,
    // which becomes the material.
    std::string WriteMaterial(const std::string& name, QColor colour, const std::vector<std::string>& lines) {
        const std::string path = WritePicture(name + ".bmp", 16, 16, colour);
        WriteLines(name + ".txt", lines);
        Store.MaterialPicturePath = path;
        return path;
    }
};

}  // namespace trunovo::motion
