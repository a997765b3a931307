/*
 * Assembles argument lists for the openssl program and runs them one after another. The authority
 * comes first, because its certificate and key files sign the next two certificates; the last one
 * signs itself and needs neither. A pair holds only paths, built from a shared base name, and the
 * first run that fails throws and so ends construction.
 */
#include "support/TestCertificateAuthority.h"

#include "support/ProgramRun.h"

#include <fstream>
#include <stdexcept>
#include <sys/stat.h>

namespace {

const char kServerNames[] = "subjectAltName=IP:127.0.0.1,DNS:localhost";

void Openssl(std::vector<std::string> args)
{
    // After this insert args[1] is the subcommand, such as req or x509, which the error message
    // names; args must not come in empty.
    args.insert(args.begin(), "openssl");
    const ProgramResult result = RunProgram(args);
    if (result.status != 0)
        throw std::runtime_error("openssl " + args[1] + " failed: " + result.output);
}

// Elliptic-curve keys: quick to make, and every client and server here takes them.
std::vector<std::string> NewKey(const std::string& key)
{
    return {"-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes", "-keyout", key};
}

std::vector<std::string> Joined(std::vector<std::string> a, const std::vector<std::string>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

TestCertificateAuthority::Pair SelfSigned(const std::string& base, const std::string& subject,
                                          const std::string& extensions, bool authority)
{
    TestCertificateAuthority::Pair pair{base + ".pem", base + ".key"};
    std::vector<std::string> args =
        Joined({"req", "-x509", "-sha256", "-days", "30"}, NewKey(pair.key));
    args = Joined(args, {"-out", pair.certificate, "-subj", subject, "-addext", extensions});
    // A critical keyUsage limits the authority's key to signing certificates and revocation lists.
    if (authority)
        args = Joined(args, {"-addext", "keyUsage=critical,keyCertSign,cRLSign"});
    Openssl(args);
    return pair;
}

TestCertificateAuthority::Pair Signed(const TestCertificateAuthority::Pair& ca,
                                      const std::string& base, const std::string& subject,
                                      const std::string& names)
{
    TestCertificateAuthority::Pair pair{base + ".pem", base + ".key"};
    const std::string request = base + ".csr";
    const std::string extensions = base + ".ext";
    // The unnamed stream closes at the end of this statement, so the extensions are on disk before
    // openssl reads them.
    std::ofstream(extensions) << names << "\nbasicConstraints=CA:FALSE\n"
                              << "extendedKeyUsage=serverAuth\n";
    // The request carries only the new public key and the subject; the names enter at signing,
    // through -extfile.
    Openssl(Joined(Joined({"req"}, NewKey(pair.key)), {"-out", request, "-subj", subject}));
    Openssl({"x509", "-req", "-sha256", "-days", "30", "-in", request, "-CA", ca.certificate,
             "-CAkey", ca.key, "-CAcreateserial", "-extfile", extensions, "-out",
             pair.certificate});
    return pair;
}

} // namespace

TestCertificateAuthority::TestCertificateAuthority(const std::string& folder)
{
    ::mkdir(folder.c_str(), 0700);
    ca_ = SelfSigned(folder + "/ca", "/CN=Zandolin Test Authority",
                     "basicConstraints=critical,CA:TRUE", true);
    server_ = Signed(ca_, folder + "/server", "/CN=127.0.0.1", kServerNames);
    otherName_ = Signed(ca_, folder + "/other-name", "/CN=other.invalid",
                        "subjectAltName=DNS:other.invalid");
    // Carries the same names as the server's certificate, so a client that refuses it does so for
    // the signer, not the name.
    untrusted_ = SelfSigned(folder + "/untrusted", "/CN=127.0.0.1", kServerNames, false);
}
