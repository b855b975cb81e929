#include "platform/db/PerfilSQL.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <mutex>
#include <utility>
#include <vector>

#include "platform/db/detail/MedidaSQL.h"

namespace pl::detail {

std::atomic<bool> perfilSqlLigado{false};
thread_local int TMedidaSQL::profundidade_ = 0;

namespace {

struct TSoma {
  long chamadas = 0;
  long linhas = 0;
  double ms = 0;
};

struct TPerfil {
  std::mutex m;
  std::string arquivo;
  std::map<std::pair<std::string, std::string>, TSoma> somas;

  TPerfil() {
    if (const char* prefixo = std::getenv("FOLHA_PERFIL_SQL"); prefixo && *prefixo) {
      arquivo = std::string(prefixo) + "." + std::to_string(::getpid());
      perfilSqlLigado = true;
    }
  }
  ~TPerfil() {
    try {
      Gravar();
    } catch (...) {
    }
    perfilSqlLigado = false;
  }
  std::string Gravar() {
    std::lock_guard<std::mutex> trava(m);
    if (arquivo.empty()) return {};
    std::vector<std::pair<const std::pair<std::string, std::string>*, const TSoma*>> linhas;
    for (const auto& [chave, soma] : somas) linhas.emplace_back(&chave, &soma);
    std::stable_sort(linhas.begin(), linhas.end(),
                     [](const auto& a, const auto& b) { return a.second->ms > b.second->ms; });
    FILE* f = std::fopen(arquivo.c_str(), "w");
    if (f == nullptr) return {};
    for (const auto& [chave, soma] : linhas)
      std::fprintf(f, "%.1f ms %ld x %ld l | %s %s\n", soma->ms, soma->chamadas, soma->linhas, chave->first.c_str(),
                   chave->second.c_str());
    std::fclose(f);
    return arquivo;
  }
};

TPerfil& Perfil() {
  static TPerfil p;
  return p;
}

// Started with the library, so that FOLHA_PERFIL_SQL takes effect at once.
const bool iniciado = (Perfil(), true);

// The statement on one line, cut short: the summary's key.
std::string UmaLinha(const std::string& sql) {
  std::string r;
  r.reserve(std::min<std::size_t>(sql.size(), 240));
  bool espaco = false;
  for (char c : sql) {
    if (r.size() >= 240) break;
    if (c == '\n' || c == '\r' || c == '\t' || c == ' ') {
      espaco = !r.empty();
      continue;
    }
    if (espaco) r += ' ';
    espaco = false;
    r += c;
  }
  return r;
}

}  // namespace

void SomarPerfilSql(const char* tipo, const std::string& sql, long linhas, double ms) {
  TPerfil& p = Perfil();
  std::string texto = UmaLinha(sql);
  std::lock_guard<std::mutex> trava(p.m);
  TSoma& s = p.somas[{tipo, std::move(texto)}];
  ++s.chamadas;
  s.linhas += linhas;
  s.ms += ms;
}

}  // namespace pl::detail

namespace pl {

void LigarPerfilSQL(const std::string& arquivo) {
  detail::TPerfil& p = detail::Perfil();
  std::lock_guard<std::mutex> trava(p.m);
  p.somas.clear();
  p.arquivo = arquivo;
  detail::perfilSqlLigado = !arquivo.empty();
}

std::string GravarPerfilSQL() { return detail::Perfil().Gravar(); }

}  // namespace pl
