/*
 * Finds a certificate by serial number among the files of a configured folder and keeps its
 * subject name, registration digits and valid-to date. Loading and using are separate steps:
 * CarregarCertificadoPeloSerial fills carregado_, and SetCertificado copies that into atual_,
 * which is what the getters read. PegarValorCampoCertificado runs the whole sequence on a
 * temporary object, so nothing is kept between its calls. A serial that no file matches ends as
 * false or as empty text.
 */
#include "staffdesk/fieldexpressions/CertificadoDigitalUtil.h"

#include <openssl/bio.h>
#include <openssl/bn.h>
#include <openssl/pem.h>
#include <openssl/pkcs12.h>
#include <openssl/x509.h>

#include <cctype>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/core/Config.h"
#include "platform/core/DateUtils.h"
#include "platform/core/StrUtils.h"

namespace staffdesk {

struct TnControleCertificadoDigitalUtil::TDados {
  std::string nome;
  std::string inscricao;  // digits only
  pl::TDateTime vencimento = 0;
};

namespace {

// The serial as upper-case hexadecimal without leading zeros.
std::string NormalizarSerial(std::string_view s) {
  // Separators are dropped, so "00:a1:0f" becomes "00A10F" and then "A10F"; the requested serial
  // and the file's serial both pass through here before they are compared.
  std::string r;
  for (char c : s)
    if (std::isxdigit(static_cast<unsigned char>(c))) r += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  const std::size_t ini = r.find_first_not_of('0');
  // All zeros, or no hexadecimal digit at all, gives "0", so the result is never empty.
  return ini == std::string::npos ? std::string("0") : r.substr(ini);
}

std::string SerialDe(X509* cert) {
  // A BIGNUM keeps serials wider than a machine integer exact. A failed conversion returns the
  // empty text, which matches no normalized serial.
  BIGNUM* bn = ASN1_INTEGER_to_BN(X509_get0_serialNumber(cert), nullptr);
  if (!bn) return {};
  char* hex = BN_bn2hex(bn);
  std::string r = hex ? NormalizarSerial(hex) : std::string();
  OPENSSL_free(hex);
  BN_free(bn);
  return r;
}

// The certificate of a file: PEM, DER or a PFX without password.
X509* LerCertificado(const std::filesystem::path& arquivo) {
  std::ifstream in(arquivo, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (bytes.empty()) return nullptr;
  // The BIO reads straight from bytes without copying, so bytes must outlive it. The X509 returned
  // belongs to the caller, who frees it.
  BIO* bio = BIO_new_mem_buf(bytes.data(), static_cast<int>(bytes.size()));
  X509* cert = PEM_read_bio_X509(bio, nullptr, nullptr, nullptr);
  // A failed attempt has already moved the read position, so the BIO is rewound before the next
  // format is tried.
  if (!cert) {
    (void)BIO_reset(bio);
    cert = d2i_X509_bio(bio, nullptr);
  }
  if (!cert) {
    (void)BIO_reset(bio);
    if (PKCS12* p12 = d2i_PKCS12_bio(bio, nullptr)) {
      EVP_PKEY* chave = nullptr;
      PKCS12_parse(p12, "", &chave, &cert, nullptr);
      // Parsing hands over the private key as well; only the certificate is wanted, so the key is
      // released here.
      EVP_PKEY_free(chave);
      PKCS12_free(p12);
    }
  }
  BIO_free(bio);
  return cert;
}

std::string NomeComum(X509* cert) {
  X509_NAME* nome = X509_get_subject_name(cert);
  const int i = X509_NAME_get_index_by_NID(nome, NID_commonName, -1);
  if (i < 0) return {};
  const ASN1_STRING* dado = X509_NAME_ENTRY_get_data(X509_NAME_get_entry(nome, i));
  unsigned char* utf8 = nullptr;
  const int n = ASN1_STRING_to_UTF8(&utf8, dado);
  std::string r = n > 0 ? std::string(reinterpret_cast<char*>(utf8), static_cast<std::size_t>(n)) : std::string();
  OPENSSL_free(utf8);
  return r;
}

pl::TDateTime Vencimento(X509* cert) {
  std::tm tm{};
  if (ASN1_TIME_to_tm(X509_get0_notAfter(cert), &tm) != 1) return 0;
  // The tm fields count years from 1900 and months from 0: tm_year 130 and tm_mon 0 become January
  // 2030. The time stays in GMT.
  return pl::EncodeDateTime(tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec);
}

std::string Formatar(const std::string& d) {
  // 14 digits: "12345678000195" becomes "12.345.678/0001-95"; 11 digits: "12345678901" becomes
  // "123.456.789-01". Other lengths pass unchanged.
  if (d.size() == 14)
    return d.substr(0, 2) + "." + d.substr(2, 3) + "." + d.substr(5, 3) + "/" + d.substr(8, 4) + "-" + d.substr(12);
  if (d.size() == 11) return d.substr(0, 3) + "." + d.substr(3, 3) + "." + d.substr(6, 3) + "-" + d.substr(9);
  return d;
}

}  // namespace

TnControleCertificadoDigitalUtil::TnControleCertificadoDigitalUtil() = default;
TnControleCertificadoDigitalUtil::~TnControleCertificadoDigitalUtil() = default;

bool TnControleCertificadoDigitalUtil::CarregarCertificadoPeloSerial(std::string_view serial) {
  // Cleared first, so a failed search leaves nothing for SetCertificado to copy; atual_ is not
  // touched.
  carregado_.reset();
  const std::string procurado = NormalizarSerial(serial);
  const std::string pasta = pl::nConfig().GetString("PastaCertificadosDigitais");
  std::error_code ec;
  if (pasta.empty() || !std::filesystem::is_directory(pasta, ec)) return false;
  for (const auto& e : std::filesystem::directory_iterator(pasta, ec)) {
    if (!e.is_regular_file(ec)) continue;
    X509* cert = LerCertificado(e.path());
    if (!cert) continue;
    if (SerialDe(cert) == procurado) {
      auto dados = std::make_unique<TDados>();
      const std::string cn = NomeComum(cert);
      // The last colon separates name from digits, so "ACME: SUL:12345678000195" keeps "ACME: SUL"
      // as the name. Without a colon the whole text is the name and inscricao stays empty.
      const std::size_t sep = cn.rfind(':');
      dados->nome = pl::Trim(sep == std::string::npos ? cn : cn.substr(0, sep));
      if (sep != std::string::npos)
        for (char c : cn.substr(sep + 1))
          if (std::isdigit(static_cast<unsigned char>(c))) dados->inscricao += c;
      dados->vencimento = Vencimento(cert);
      X509_free(cert);
      carregado_ = std::move(dados);
      return true;
    }
    X509_free(cert);
  }
  return false;
}

void TnControleCertificadoDigitalUtil::SetCertificado() {
  // A copy, so a later load does not change the current certificate; with nothing loaded, the
  // previous one stays.
  if (carregado_) atual_ = std::make_unique<TDados>(*carregado_);
}

std::string TnControleCertificadoDigitalUtil::PegarInscricaoFederalCertificado() const {
  return atual_ ? Formatar(atual_->inscricao) : std::string();
}

std::string TnControleCertificadoDigitalUtil::PegarNomeEmpresaCertificado() const {
  return atual_ ? atual_->nome : std::string();
}

pl::TDateTime TnControleCertificadoDigitalUtil::PegarDataVencimentoCertificado() const {
  return atual_ ? atual_->vencimento : 0;
}

std::string PegarValorCampoCertificado(std::string_view serial, std::string_view campo) {
  if (serial.empty()) return {};
  TnControleCertificadoDigitalUtil util;
  if (!util.CarregarCertificadoPeloSerial(serial)) return {};
  util.SetCertificado();
  const std::string f = pl::UpperCase(std::string(campo));
  if (f == "INSCRICAO") return util.PegarInscricaoFederalCertificado();
  // Told apart by formatted length: 18 characters give "1", 14 give "2".
  if (f == "TIPOINSCRICAO") return util.PegarInscricaoFederalCertificado().size() > 14 ? "1" : "2";
  if (f == "DATAVENCIMENTO") return pl::DateToStr(util.PegarDataVencimentoCertificado());
  return util.PegarNomeEmpresaCertificado();
}

}  // namespace staffdesk
