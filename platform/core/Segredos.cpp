/*
 * Encrypts secrets with AES-256-GCM for storage as text and turns them back, with a key read from
 * disk for each operation and wiped when it ends. Encrypting creates a missing key file;
 * decrypting raises instead. Both go through LerChave, which checks the file and its folder before
 * reading the key. The two directions share one layout, prefix and then base64 of nonce,
 * ciphertext and tag, so they must change together.
 */
#include "platform/core/Segredos.h"

#include <fcntl.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <vector>

#include "platform/core/Base64.h"

namespace pl {

namespace {

constexpr std::size_t kTamChave = 32;
// DecifrarSegredo splits stored values by these sizes, so changing one makes the values already
// stored unreadable.
constexpr std::size_t kTamNonce = 12;
constexpr std::size_t kTamTag = 16;

using Chave = std::array<unsigned char, kTamChave>;

// Wipes the key from memory when it goes out of scope.
struct ChaveLimpa {
  Chave bytes{};
  // OPENSSL_cleanse because the compiler may drop a plain memset on memory about to die.
  ~ChaveLimpa() { OPENSSL_cleanse(bytes.data(), bytes.size()); }
};

// Keeps only the permission bits for the error messages: a mode of 0100640 gives "0640".
std::string Octal(mode_t m) {
  char buf[8];
  std::snprintf(buf, sizeof buf, "%04o", static_cast<unsigned>(m & 07777));
  return buf;
}

// Closes the descriptor on the throwing paths too. Do not copy it: both copies would close the
// same number.
struct Fd {
  int fd = -1;
  ~Fd() {
    if (fd >= 0) ::close(fd);
  }
};

// Creates the key file with new random bytes; false when another process
// created it first.
bool CriarChave(const std::filesystem::path& arq) {
  const auto pasta = arq.parent_path();
  if (!pasta.empty()) {
    std::error_code ec;
    if (!std::filesystem::exists(pasta, ec)) {
      // Each folder made here is private to the user.
      std::vector<std::filesystem::path> novas;
      // Collects the missing folders deepest first, and the next loop goes backwards because mkdir
      // needs the parent. With only /home/u present, /home/u/.config/folha collects folha, then
      // .config, and makes .config first.
      for (auto p = pasta; !p.empty() && !std::filesystem::exists(p, ec); p = p.parent_path()) {
        novas.push_back(p);
        // The root is its own parent, so the walk must stop there.
        if (p == p.parent_path()) break;
      }
      for (auto it = novas.rbegin(); it != novas.rend(); ++it) {
        if (::mkdir(it->c_str(), 0700) != 0 && errno != EEXIST)
          throw ESegredo("Não foi possível criar a pasta da chave dos segredos '" + it->string() +
                         "': " + std::strerror(errno));
      }
    }
  }
  Fd f;
  // O_EXCL makes the creation itself the test: of two processes arriving together one gets EEXIST,
  // so an existing key is not overwritten.
  f.fd = ::open(arq.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (f.fd < 0) {
    if (errno == EEXIST) return false;
    throw ESegredo("Não foi possível criar a chave dos segredos '" + arq.string() + "': " + std::strerror(errno));
  }
  ::fchmod(f.fd, 0600);  // whatever the umask
  ChaveLimpa k;
  if (RAND_bytes(k.bytes.data(), static_cast<int>(k.bytes.size())) != 1)
    throw ESegredo("Não foi possível gerar a chave dos segredos.");
  std::size_t feito = 0;
  while (feito < k.bytes.size()) {
    const ssize_t n = ::write(f.fd, k.bytes.data() + feito, k.bytes.size() - feito);
    if (n <= 0) {
      // Copied before unlink, which may change errno. The partial file goes because LerChave would
      // refuse its size from then on.
      const std::string erro = std::strerror(errno);
      ::unlink(arq.c_str());
      throw ESegredo("Não foi possível gravar a chave dos segredos '" + arq.string() + "': " + erro);
    }
    feito += static_cast<std::size_t>(n);
  }
  ::fsync(f.fd);
  return true;
}

// `criar`: a missing key is made (to encrypt); to decrypt, a missing key is
// said to be missing, and none is made in its place.
void LerChave(Chave& chave, bool criar, std::string_view onde = {}) {
  const std::filesystem::path arq = ArquivoChaveSegredos();
  struct stat st {};
  // lstat sees the link itself, so a link whose target is gone counts as present and is refused at
  // the open below.
  if (::lstat(arq.c_str(), &st) != 0) {
    if (errno != ENOENT)
      throw ESegredo("Não foi possível ler a chave dos segredos '" + arq.string() + "': " + std::strerror(errno));
    if (!criar)
      throw ESegredo("A chave dos segredos '" + arq.string() + "' não existe neste computador, e a senha gravada em " +
                     std::string(onde) +
                     " foi cifrada com ela: copie para cá a chave da instalação que a gravou (FOLHA_CHAVE_SEGREDOS "
                     "indica outro arquivo) ou grave a senha outra vez.");
    // The result does not matter: whichever process created the file, the code below opens and
    // checks what is there.
    CriarChave(arq);
  }
  Fd f;
  f.fd = ::open(arq.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
  if (f.fd < 0) {
    if (errno == ELOOP)
      throw ESegredo("A chave dos segredos '" + arq.string() +
                     "' é um link simbólico; use um arquivo comum com permissão 0600.");
    throw ESegredo("Não foi possível ler a chave dos segredos '" + arq.string() + "': " + std::strerror(errno));
  }
  // From here st describes the open descriptor, not the path, so the checks on it concern the very
  // file the key is read from.
  if (::fstat(f.fd, &st) != 0 || !S_ISREG(st.st_mode))
    throw ESegredo("A chave dos segredos '" + arq.string() + "' não é um arquivo comum.");
  if (st.st_uid != ::geteuid())
    throw ESegredo("A chave dos segredos '" + arq.string() + "' pertence a outro usuário (uid " +
                   std::to_string(st.st_uid) + "); use um arquivo seu com permissão 0600.");
  // The folder that holds it is a real folder, not a link to another place.
  struct stat sp {};
  if (::lstat(arq.parent_path().c_str(), &sp) == 0 && S_ISLNK(sp.st_mode))
    throw ESegredo("A pasta da chave dos segredos '" + arq.parent_path().string() +
                   "' é um link simbólico; use uma pasta comum com permissão 0700.");
  // Nor one where another user could put a key of his in its place.
  if (::stat(arq.parent_path().c_str(), &sp) == 0 && (sp.st_mode & (S_IWGRP | S_IWOTH)) != 0)
    throw ESegredo("A pasta da chave dos segredos '" + arq.parent_path().string() +
                   "' pode ser alterada por outros usuários (permissão " + Octal(sp.st_mode) +
                   "); use uma pasta sua com permissão 0700.");
  // Any group or other bit is refused, not just reading: 0640 and 0610 fail, 0600 and 0400 pass.
  if ((st.st_mode & 077) != 0)
    throw ESegredo("A chave dos segredos '" + arq.string() + "' pode ser lida por outros usuários (permissão " +
                   Octal(st.st_mode) + "); ajuste a permissão para 0600.");
  if (st.st_size != static_cast<off_t>(kTamChave))
    throw ESegredo("A chave dos segredos '" + arq.string() + "' é inválida: deve ter 32 bytes.");
  std::size_t lido = 0;
  while (lido < chave.size()) {
    const ssize_t n = ::read(f.fd, chave.data() + lido, chave.size() - lido);
    // Zero means the file ended early; it raises too, so a partly filled key is not used.
    if (n <= 0) throw ESegredo("Não foi possível ler a chave dos segredos '" + arq.string() + "'.");
    lido += static_cast<std::size_t>(n);
  }
}

struct CtxDel {
  void operator()(EVP_CIPHER_CTX* c) const { EVP_CIPHER_CTX_free(c); }
};
using Ctx = std::unique_ptr<EVP_CIPHER_CTX, CtxDel>;

}  // namespace

std::string ArquivoChaveSegredos() {
  // An empty variable counts as unset, here and in the lookups below.
  if (const char* e = std::getenv("FOLHA_CHAVE_SEGREDOS"); e && *e) return e;
  std::filesystem::path base;
  if (const char* x = std::getenv("XDG_CONFIG_HOME"); x && *x) {
    base = x;
  } else if (const char* h = std::getenv("HOME"); h && *h) {
    base = std::filesystem::path(h) / ".config";
  } else {
    throw ESegredo(
        "Não foi possível localizar a chave dos segredos: defina a variável FOLHA_CHAVE_SEGREDOS com o caminho do "
        "arquivo.");
  }
  return (base / "folha" / "chave-segredos").string();
}

bool SegredoCifrado(std::string_view armazenado) { return armazenado.starts_with(kPrefixoSegredo); }

std::string CifrarSegredo(std::string_view claro) {
  // Returns before the key is touched, so an empty secret creates no key file.
  if (claro.empty()) return {};
  ChaveLimpa k;
  LerChave(k.bytes, true);
  // Nonce, ciphertext and tag lie end to end, and GCM adds no padding: 8 bytes of secret take 12 +
  // 8 + 16 = 36.
  std::vector<unsigned char> buf(kTamNonce + claro.size() + kTamTag);
  // GCM loses its protection when a nonce repeats under one key. With a new one each time, equal
  // secrets give different stored values, which cannot be compared.
  if (RAND_bytes(buf.data(), static_cast<int>(kTamNonce)) != 1)
    throw ESegredo("Não foi possível gerar o nonce do segredo.");
  Ctx ctx(EVP_CIPHER_CTX_new());
  int n = 0, fim = 0;
  // The cipher is chosen first, so that the nonce length can be set before key and nonce are
  // given. The tag exists only after the final step.
  if (!ctx || EVP_EncryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) != 1 ||
      EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_IVLEN, static_cast<int>(kTamNonce), nullptr) != 1 ||
      EVP_EncryptInit_ex(ctx.get(), nullptr, nullptr, k.bytes.data(), buf.data()) != 1 ||
      EVP_EncryptUpdate(ctx.get(), buf.data() + kTamNonce, &n, reinterpret_cast<const unsigned char*>(claro.data()),
                        static_cast<int>(claro.size())) != 1 ||
      EVP_EncryptFinal_ex(ctx.get(), buf.data() + kTamNonce + n, &fim) != 1 ||
      EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_GET_TAG, static_cast<int>(kTamTag),
                          buf.data() + kTamNonce + claro.size()) != 1)
    throw ESegredo("Não foi possível cifrar o segredo.");
  std::string out(kPrefixoSegredo);
  out += Base64(buf.data(), buf.size());
  OPENSSL_cleanse(buf.data(), buf.size());
  return out;
}

std::string DecifrarSegredo(std::string_view armazenado, std::string_view onde) {
  if (!SegredoCifrado(armazenado)) return std::string(armazenado);
  const std::string erro = "Não foi possível decifrar a senha gravada em " + std::string(onde) +
                           ": a chave dos segredos não confere ou o valor gravado foi alterado.";
  std::vector<unsigned char> buf;
  // At least 28 bytes are needed; without this check the subtraction for tam would wrap around to
  // a huge size.
  if (!DeBase64(armazenado.substr(kPrefixoSegredo.size()), buf) || buf.size() < kTamNonce + kTamTag)
    throw ESegredo(erro);
  ChaveLimpa k;
  LerChave(k.bytes, false, onde);
  const std::size_t tam = buf.size() - kTamNonce - kTamTag;
  std::string claro(tam, '\0');
  Ctx ctx(EVP_CIPHER_CTX_new());
  int n = 0, fim = 0;
  auto* saida = reinterpret_cast<unsigned char*>(claro.data());
  // The final step compares the tag, so it must be set before. Until that step succeeds, the text
  // in claro is unverified and must not be returned.
  const bool ok =
      ctx && EVP_DecryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) == 1 &&
      EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_IVLEN, static_cast<int>(kTamNonce), nullptr) == 1 &&
      EVP_DecryptInit_ex(ctx.get(), nullptr, nullptr, k.bytes.data(), buf.data()) == 1 &&
      EVP_DecryptUpdate(ctx.get(), saida, &n, buf.data() + kTamNonce, static_cast<int>(tam)) == 1 &&
      EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_TAG, static_cast<int>(kTamTag),
                          buf.data() + kTamNonce + tam) == 1 &&
      EVP_DecryptFinal_ex(ctx.get(), saida + n, &fim) == 1;
  if (!ok) {
    OPENSSL_cleanse(claro.data(), claro.size());
    throw ESegredo(erro);
  }
  return claro;
}

// The mask has a fixed length, so it does not show how long the secret is, only that there is one.
std::string MascaraSegredo(std::string_view armazenado) { return armazenado.empty() ? std::string() : "********"; }

}  // namespace pl
