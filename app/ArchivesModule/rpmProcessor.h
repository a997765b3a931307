// Reads the fixed-size start of an RPM package: its 96-byte lead and the 16-byte
// header start that follows it. Only those bytes are read, each copy bounds-checked.
#pragma once

#include <wx/string.h>

#include <cstdint>

struct RpmHeaderStart
{
    std::uint8_t magic[3] = {}; // 8E AD E8
    std::uint8_t version = 0;
    std::uint8_t reserved[4] = {};
    std::uint32_t indexCount = 0; // big-endian in the file; host order once read
    std::uint32_t dataSize = 0;
};

class rpmProcessor
{
public:
    static constexpr int kLeadBytes = 96;
    static constexpr int kHeaderStartBytes = 16;

    rpmProcessor() = default;
    virtual ~rpmProcessor() = default;

    // Reads the package start into the members; always answers 0.
    int OpenRpmPackage(const wxString& path);
    // False for missing data or a length below 97; otherwise copies the lead and
    // answers whether it begins with ED AB EE DB.
    bool ReadRpmLead(const unsigned char* data, int length);
    // Copies the header start at offset (when length - offset is at least 17) and
    // answers whether it begins with 8E AD E8 (its counts then in host order).
    bool ReadRpmHead(const unsigned char* data, int length, int offset);
    static int RevertInt(int value);

    wxString m_packagePath;
    std::uint8_t m_lead[kLeadBytes] = {};
    RpmHeaderStart m_headerStart;
};
