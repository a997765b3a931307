// The large-mode line difference engine for inputs whose class table would not
// fit in memory: CDiffNew with the equivalence classes in a work file of 25-byte
// records instead of an array. Only the low 8 bits of a class's hash are kept, so
// under exact comparison a class is a candidate when those bits match, and under
// any loose option every class of the bucket chain is; a candidate is confirmed by
// its founding line read back from the converted file, as in CDiffNew.
//
// The equivalence file is a private work file in the session's temporary folder,
// alive only while the lines are hashed. Record n at byte 25 n, little-endian:
// byte 0 location, 1-3 zero, 4-7 hashed byte count, 8-11 length of the founding
// line, 12-15 zero, 16-19 its offset, 20-23 next class in the bucket, 24 the low
// 8 bits of the hash. Record 0 is 25 zero bytes and never read.
//
// Every record write and read is checked: a failure, or an offset, length or
// record position beyond the 32-bit forms, ends the comparison with -1 and
// LastError() says why; it never lets lines read as equal.
#pragma once

#include "CDiffNew.h"
#include "LargeWorkFile.h"

#include <wx/string.h>

class CDiffNewLarge : public CDiffNew
{
public:
    static constexpr std::uint64_t kRecordBytes = 25;

    // workFolder: the session's temporary folder (empty: this run's private one).
    CDiffNewLarge(CDiffHost* frame, CTextResultWrapperNew* store, const wxString& workFolder);
    CDiffNewLarge(CDiffHost* frame, CTextResultWrapperNew* store, const wxString& workFolder,
                  const CDiffSettings& settings);
    ~CDiffNewLarge() override;

    const wxString& LastError() const { return m_error; }

protected:
    bool StartClasses(long long capacity) override;
    int ClassTotal() const override { return m_nClasses; }
    bool ReadClass(int index, stEqvClassRef& out) override;
    bool IsCandidate(const stEqvClassRef& candidate, std::uint32_t hash) const override;
    bool AppendClass(const stEqvClassRef& ref) override;
    void EndClasses() override;

    // The equivalence file.
    bool CreateEqv();
    bool PutEqv(const stEqvClassRef& ref, std::uint64_t n);
    bool GetEqv(std::uint64_t n, stEqvClassRef& out);
    void DeleteEqv();

private:
    bool Fail(const wxString& error);

    wxString m_folder;
    LargeWorkFile m_eqv;
    int m_nClasses = 0;
    wxString m_error;
};
