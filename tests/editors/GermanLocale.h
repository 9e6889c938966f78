#pragma once
// Switches the C locale to German (decimal comma) for one test and back. When the system has
// no German locale, one is compiled into a temporary folder with localedef if the locale
// sources are there; Active() says whether the switch worked.

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

class GermanLocale {
public:
    GermanLocale()
    {
        const char* current = std::setlocale(LC_ALL, nullptr);
        m_saved = current ? current : "C";
        if (Switch())
            return;
        // A locale compiled by an earlier run is used again.
        std::error_code error;
        const std::filesystem::path folder = std::filesystem::temp_directory_path() / "tarno-test-locales";
        std::filesystem::create_directories(folder, error);
        setenv("LOCPATH", folder.c_str(), 1);
        if (Switch())
            return;
        const std::string command = "localedef -i de_DE -f UTF-8 '" + (folder / "de_DE.UTF-8").string() +
                                    "' >/dev/null 2>&1";
        if (std::system(command.c_str()) == 0)
            Switch();
    }
    ~GermanLocale() { std::setlocale(LC_ALL, m_saved.c_str()); }
    GermanLocale(const GermanLocale&) = delete;
    GermanLocale& operator=(const GermanLocale&) = delete;

    // True while printf writes a decimal comma.
    bool Active() const
    {
        char text[16];
        std::snprintf(text, sizeof text, "%.1f", 0.5);
        return std::string(text) == "0,5";
    }

private:
    bool Switch()
    {
        return std::setlocale(LC_ALL, "de_DE.UTF-8") || std::setlocale(LC_ALL, "de_DE");
    }

    std::string m_saved;
};
