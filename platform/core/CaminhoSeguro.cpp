/*
 * Checks with lstat who owns a path and who may write to it, and returns the first problem found
 * as a Portuguese phrase, or an empty string. ProblemaDeAcesso judges the path itself against a
 * TRegraAcesso; ProblemaAcima walks up its parent folders to the root under a fixed rule. Neither
 * calls the other, so a full check needs both.
 */
#include "platform/core/CaminhoSeguro.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

namespace pl {

// The mask drops the file type bits: a folder's 040755 gives "0755", and a sticky 1777 keeps its
// first digit.
std::string TextoModo(mode_t modo) {
  char buf[8];
  std::snprintf(buf, sizeof buf, "%04o", static_cast<unsigned>(modo & 07777));
  return buf;
}

std::string ProblemaDeAcesso(const std::string& caminho, const TRegraAcesso& regra, mode_t* modo, uid_t* dono) {
  struct stat st {};
  // lstat describes the link itself; stat would follow it and the S_ISLNK test below could never
  // be true.
  if (::lstat(caminho.c_str(), &st) != 0) return std::string("não pode ser examinad") + (regra.Pasta ? "a" : "o") +
                                                 " (" + std::strerror(errno) + ")";
  // Filled before the checks, so the caller gets them even when a problem is returned, but not
  // when lstat fails.
  if (modo) *modo = st.st_mode;
  if (dono) *dono = st.st_uid;
  if (S_ISLNK(st.st_mode)) return "é um link simbólico";
  if (regra.Pasta && !S_ISDIR(st.st_mode)) return "não é uma pasta";
  if (!regra.Pasta && !S_ISREG(st.st_mode)) return "não é um arquivo comum";
  const uid_t eu = ::geteuid();
  const bool donoAceito = regra.SoDoUsuario ? st.st_uid == eu
                                            : st.st_uid == 0 || st.st_uid == eu || st.st_uid == regra.OutroDono;
  if (!donoAceito) return "pertence a outro usuário (uid " + std::to_string(st.st_uid) + ")";
  // With SoDoUsuario this is false for every group, so mode 0770 is refused even for the user's
  // own group.
  const bool grupoAceito =
      !regra.SoDoUsuario && (st.st_gid == 0 || st.st_gid == ::getegid() || st.st_gid == regra.OutroGrupo);
  if ((st.st_mode & S_IWOTH) || ((st.st_mode & S_IWGRP) && !grupoAceito))
    return std::string("pode ser alterad") + (regra.Pasta ? "a" : "o") + " por outros usuários (modo " +
           TextoModo(st.st_mode) + ")";
  return {};
}

std::string ProblemaAcima(const std::string& caminho, const std::string& sujeito) {
  namespace fs = std::filesystem;
  const uid_t eu = ::geteuid();
  fs::path alvo = fs::path(caminho).lexically_normal();
  if (!alvo.has_filename()) alvo = alvo.parent_path();  // "/a/b/" is /a/b itself
  for (fs::path p = alvo.parent_path(); !p.empty(); p = p.parent_path()) {
    struct stat st {};
    if (::lstat(p.c_str(), &st) != 0)
      return "Não foi possível examinar a pasta " + p.string() + ", acima da " + sujeito + ": " + std::strerror(errno);
    if (S_ISLNK(st.st_mode)) return "A " + sujeito + " passa pelo link simbólico " + p.string();
    if (st.st_uid != 0 && st.st_uid != eu)
      return "A pasta " + p.string() + ", acima da " + sujeito + ", pertence a outro usuário (uid " +
             std::to_string(st.st_uid) + ")";
    // In a sticky folder users can't rename or remove entries of others, so 1777 passes while 0777
    // is refused.
    if ((st.st_mode & (S_IWGRP | S_IWOTH)) && !(st.st_mode & S_ISVTX))
      return "A pasta " + p.string() + ", acima da " + sujeito + ", pode ser alterada por outros usuários (modo " +
             TextoModo(st.st_mode) + ")";
    // The parent of the root is the root itself; without this the loop would never end.
    if (p == p.root_path()) break;
  }
  return {};
}

}  // namespace pl
