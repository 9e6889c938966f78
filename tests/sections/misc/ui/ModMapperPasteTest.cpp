// Copy Item and Paste Item of [Modbus Mapper], the one section of its family the shell lets the
// user copy: an entry and the section arrive whole in another document.

#include "app/ShellFixtures.h"
#include "document/DocumentFixtures.h"
#include "model/TextUtil.h"
#include "model/TextWriter.h"
#include "support/ModelFixtures.h"

#include <gtest/gtest.h>

namespace {

const std::string kMapper = "[Modbus Mapper] $ header\n"
                            "        ModbusMapper1 =\n"
                            "                Assem1,                 $ reference\n"
                            "                6,\n"
                            "                \"20 04 24 01 30 03\",\n"
                            "                1,                      $ byte order\n"
                            "                1,\n"
                            "                ;\n";

// A document opened from text, with the commands of its window.
struct MapperWindow {
    // Open documents need names of their own.
    MapperWindow(BufferHost& host, const std::string& name, const std::string& sections) : host(host)
    {
        host.logDirectory = dir.Path().string();
        WriteBytes(dir / name, std::string(kMinimalEds) + sections);
        doc = OpenEDS(dir / name, host);
        if (doc)
            commands = std::make_unique<ItemCommands>(*doc, host, ui, &host.buffer);
    }

    std::string Written() const
    {
        TextWriter writer;
        if (Section* section = doc->FindSection(kSectionKindModbusMapper, 0))
            section->DumpEDS(&writer);
        return writer.Data();
    }

    TempDir dir;
    BufferHost& host;
    std::unique_ptr<CTARNODoc> doc;
    RecordingUi ui;
    std::unique_ptr<ItemCommands> commands;
};

}  // namespace

TEST(ModMapperPasteTest, EntryAndSectionArriveWhole)
{
    BufferHost host;
    MapperWindow source(host, "source.eds", kMapper);
    ASSERT_NE(source.doc, nullptr);
    Section* section = source.doc->FindSection(kSectionKindModbusMapper, 0);
    ASSERT_NE(section, nullptr);

    ASSERT_TRUE(host.buffer.CopyItem(source.doc.get(), section->GetEntry(0), host));
    MapperWindow target(host, "target.eds", "[Modbus Mapper]\n");
    ASSERT_NE(target.doc, nullptr);
    target.ui.addStart = 4;
    target.commands->OnPasteItem(nullptr);
    EXPECT_EQ(target.Written(),
              Crlf(ReplaceAll(ReplaceAll(kMapper, "ModbusMapper1", "ModbusMapper4"), "[Modbus Mapper] $ header",
                              "[Modbus Mapper]")));

    ASSERT_TRUE(host.buffer.CopyItem(source.doc.get(), section, host));
    MapperWindow empty(host, "empty.eds", "");
    ASSERT_NE(empty.doc, nullptr);
    empty.commands->OnPasteItem(nullptr);
    EXPECT_EQ(empty.Written(), Crlf(kMapper));
}
