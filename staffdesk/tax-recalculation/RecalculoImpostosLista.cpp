/*
 * Turns the work list of a recalculation into text and back, and settles which folder and which
 * database that text belongs to. Writers and readers are pairs bound by field order: a header of
 * five fields split by "|", then lines of twelve split by ";". Reading is strict, and a field
 * outside its range raises with the line number rather than resuming on altered data. For the
 * resume, the database's identity text is hashed into a folder name and also stored inside that
 * folder, where it is compared before the list is trusted.
 */
#include "staffdesk/tax-recalculation/RecalculoImpostosLista.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

#include "platform/core/Config.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/StrUtils.h"
#include "platform/db/Conexao.h"
#include "platform/db/PastasFirebird.h"
#include "platform/files/FileUtils.h"

namespace staffdesk {

namespace {

// First field of the header; LerCabecalhoRecalcImp refuses a file that does not start with it.
constexpr std::string_view kMarcaCabecalho = "RECALCIMPEMP";

// Date as year, month and day, so 15 June 2025 gives "20250615". Zero gives an empty field, which
// LerData turns back into zero where the field may be empty.
std::string Data8(pl::TDateTime d) {
  if (d == 0) return {};
  int a, m, dia;
  pl::DecodeDate(d, a, m, dia);
  char b[16];
  std::snprintf(b, sizeof b, "%04d%02d%02d", a, m, dia);
  return b;
}

// Keeps empty fields, so "a;;b" gives three and a trailing separator adds an empty last one. The
// readers' fixed counts of 5 and 12 depend on this.
std::vector<std::string> Campos(std::string_view linha, char sep) {
  std::vector<std::string> r(1);
  for (char c : linha) {
    if (c == sep)
      r.emplace_back();
    else if (c != '\r' && c != '\n')
      r.back() += c;
  }
  return r;
}

// Being noreturn, it lets the readers go straight on after a failed check.
[[noreturn]] void Invalida(int numero) {
  throw pl::Exception("Arquivo de recálculo inválido: linha " + std::to_string(numero) +
                      " não foi gravada por esta tela.");
}

// The text must be a number within minimo and maximo, both included; an empty field is refused,
// not read as zero.
int Inteiro(const std::string& t, int numero, int minimo, int maximo) {
  int v = 0;
  if (t.empty() || !pl::TryStrToInt(t, v) || v < minimo || v > maximo) Invalida(numero);
  return v;
}

// vazia tells whether an empty field is allowed, giving 0. Otherwise eight characters are needed:
// 20250615 splits into 20250615 / 10000 = 2025, / 100 % 100 = 6 and % 100 = 15.
pl::TDateTime LerData(const std::string& t, int numero, bool vazia) {
  if (t.empty()) {
    if (!vazia) Invalida(numero);
    return 0;
  }
  if (t.size() != 8) Invalida(numero);
  const int v = Inteiro(t, numero, 0, 99999999);
  pl::TDateTime d = 0;
  if (!pl::TryEncodeDate(v / 10000, v / 100 % 100, v % 100, d)) Invalida(numero);
  return d;
}

// A "|" inside a selection would add a field to the header and a line break would add a line, and
// the reader would then refuse the list. Raising here stops it before anything is written.
void SemSeparador(const std::string& t) {
  if (t.find_first_of("|\r\n") != std::string::npos)
    throw pl::Exception("Seleção inválida para o recálculo: \"" + t + "\".");
}

}  // namespace

// Employees "1,2", correction 3, the flag set and no events give "RECALCIMPEMP|1,2|3|1|"; the
// empty last field still counts as the fifth.
std::string EscreverCabecalhoRecalcImp(const TnCabecalhoRecalcImp& c) {
  const std::string funcs = pl::Trim(c.Funcs), eventos = pl::Trim(c.Eventos);
  SemSeparador(funcs);
  SemSeparador(eventos);
  return std::string(kMarcaCabecalho) + "|" + funcs + "|" + std::to_string(c.TipoCorrecao) + "|" +
         (c.AlterarValorExistente ? "1" : "0") + "|" + eventos;
}

TnCabecalhoRecalcImp LerCabecalhoRecalcImp(std::string_view linha) {
  const auto f = Campos(linha, '|');
  if (f.size() != 5 || f[0] != kMarcaCabecalho) Invalida(1);
  TnCabecalhoRecalcImp c;
  c.Funcs = f[1];
  // Accepts 0 to 4; a new correction value needs this limit raised, or its lists cannot be read
  // back.
  c.TipoCorrecao = Inteiro(f[2], 1, 0, 4);
  if (f[3] != "0" && f[3] != "1") Invalida(1);
  c.AlterarValorExistente = f[3] == "1";
  c.Eventos = f[4];
  return c;
}

// The order of the fields is the file format: LerLinhaRecalcImp reads them by position, so both
// must change together. DataInicial and DataFinal need a value, because the reader refuses them
// empty, while the two payment dates may be zero.
std::string EscreverLinhaRecalcImp(const TnLinhaRecalcImp& l) {
  int a = 0, m = 0, d = 0;
  pl::DecodeDate(l.Compet, a, m, d);
  char compet[16];
  // The day is dropped and comes back as 1, so a line survives the round trip unchanged when
  // Compet is the first of its month.
  std::snprintf(compet, sizeof compet, "%04d%02d", a, m);
  std::string r;
  for (const std::string& c :
       {std::to_string(l.CodigoEmpresa), std::to_string(l.CodigoPerCalculo), std::to_string(l.CodigoTipoCalc),
        std::string(compet), Data8(l.DataInicial), Data8(l.DataFinal), Data8(l.DataPgto),
        std::to_string(l.TipoDctoCompl), std::to_string(l.CodigoTpCalcCompl),
        std::to_string(l.CodigoPerCalcCompl), std::to_string(l.Mascara), Data8(l.DataPgtoDiret)})
    r += (r.empty() ? "" : ";") + c;
  return r;
}

TnLinhaRecalcImp LerLinhaRecalcImp(std::string_view linha, int numero) {
  const auto f = Campos(linha, ';');
  if (f.size() != 12) Invalida(numero);
  TnLinhaRecalcImp l;
  l.CodigoEmpresa = Inteiro(f[0], numero, 1, 2147483647);
  l.CodigoPerCalculo = Inteiro(f[1], numero, 1, 2147483647);
  l.CodigoTipoCalc = Inteiro(f[2], numero, 0, 255);
  if (f[3].size() != 6) Invalida(numero);
  const int compet = Inteiro(f[3], numero, 0, 999999);
  // 202506 gives year 2025 and month 6.
  if (!pl::TryEncodeDate(compet / 100, compet % 100, 1, l.Compet)) Invalida(numero);
  l.DataInicial = LerData(f[4], numero, false);
  l.DataFinal = LerData(f[5], numero, false);
  l.DataPgto = LerData(f[6], numero, true);
  l.TipoDctoCompl = Inteiro(f[7], numero, 0, 255);
  l.CodigoTpCalcCompl = Inteiro(f[8], numero, 0, 255);
  l.CodigoPerCalcCompl = Inteiro(f[9], numero, 0, 2147483647);
  l.Mascara = Inteiro(f[10], numero, 0, 255);
  l.DataPgtoDiret = LerData(f[11], numero, true);
  return l;
}

// The text is built in full before the file is touched, so a selection refused by the header
// leaves the previous list as it was.
void GravarListaRecalcImp(const std::filesystem::path& arq, const TnListaRecalcImp& lista) {
  std::string texto = EscreverCabecalhoRecalcImp(lista.Cabecalho) + "\r\n";
  for (const auto& l : lista.Linhas) texto += EscreverLinhaRecalcImp(l) + "\r\n";
  pl::GravarConteudoEmArquivo(arq.string(), texto);
}

namespace {

// Opened in binary and stripped of the CR here, so lines ended by CR LF or by LF alone read the
// same.
std::vector<std::string> LerLinhas(const std::filesystem::path& arq) {
  std::ifstream i(arq, std::ios::binary);
  if (!i) throw pl::Exception("Não foi possível ler o arquivo " + arq.string() + ".");
  std::vector<std::string> r;
  std::string l;
  while (std::getline(i, l)) {
    if (!l.empty() && l.back() == '\r') l.pop_back();
    r.push_back(l);
  }
  return r;
}

}  // namespace

TnListaRecalcImp LerListaRecalcImp(const std::filesystem::path& arq) {
  const auto linhas = LerLinhas(arq);
  TnListaRecalcImp r;
  if (linhas.empty()) Invalida(1);
  r.Cabecalho = LerCabecalhoRecalcImp(linhas[0]);
  for (std::size_t i = 1; i < linhas.size(); ++i) {
    // A blank last line is tolerated; a blank one in the middle reaches the reader, has one field
    // instead of twelve and raises.
    if (linhas[i].empty() && i + 1 == linhas.size()) break;
    r.Linhas.push_back(LerLinhaRecalcImp(linhas[i], static_cast<int>(i) + 1));
  }
  return r;
}

void GravarProgressoRecalcImp(const std::filesystem::path& arq, int concluidas) {
  pl::GravarConteudoEmArquivo(arq.string(), std::to_string(concluidas) + "\r\n");
}

// Blank lines at the end are ignored. Text that is no number, or a negative one, gives 0, and the
// run then starts from the first line.
std::optional<int> LerProgressoRecalcImp(const std::filesystem::path& arq) {
  auto linhas = LerLinhas(arq);
  while (!linhas.empty() && pl::Trim(linhas.back()).empty()) linhas.pop_back();
  if (linhas.empty()) return std::nullopt;
  return std::max(0, pl::StrToIntDef(pl::Trim(linhas.back()), 0));
}

std::filesystem::path PastaTrabalhoRecalcImp() {
  std::filesystem::path p;
  // The first source with a value wins. XDG_DATA_HOME counts only as an absolute path; a relative
  // one falls through to HOME.
  if (const std::string c = pl::Trim(pl::nConfig().GetString("PastaRecalculoImpostos")); !c.empty())
    p = c;
  else if (const char* d = std::getenv("FOLHA_DADOS"); d && *d)
    p = d;
  else if (const char* x = std::getenv("XDG_DATA_HOME"); x && *x == '/')
    p = std::filesystem::path(x) / "folha";
  else if (const char* h = std::getenv("HOME"); h && *h)
    p = std::filesystem::path(h) / ".local" / "share" / "folha";
  else {
    // The shared temporary folder: a folder of the user's own (kept between
    // runs, which resume from it), never one planted there or a link.
    p = std::filesystem::path(pl::PegarDirTemp()) / ("folha-" + std::to_string(::geteuid()));
    // An existing name is accepted at this point because the folder is kept between runs; the
    // checks below decide whether it can be used.
    if (::mkdir(p.c_str(), 0700) != 0 && errno != EEXIST)
      throw pl::Exception("Não foi possível criar a pasta " + p.string() + ": " + std::strerror(errno) + ".");
    struct stat st {};
    // lstat examines the name itself, so a link fails the directory test even when it leads to a
    // folder. Mask 0077 refuses permissions for group or others.
    if (::lstat(p.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::geteuid() ||
        (st.st_mode & 0077) != 0)
      throw pl::Exception("A pasta " + p.string() +
                          " não é uma pasta só do usuário; remova-a ou indique outra em PastaRecalculoImpostos.");
    return p;
  }
  std::error_code ec;
  std::filesystem::create_directories(p, ec);
  if (ec) throw pl::Exception("Não foi possível criar a pasta " + p.string() + ".");
  return p;
}

// concluidas is clamped to the list, so a progress number beyond its end leaves nothing to do and
// both texts empty.
TnResumoRecalcImp ResumirListaRecalcImp(const TnListaRecalcImp& lista, int concluidas) {
  TnResumoRecalcImp r;
  r.Total = static_cast<int>(lista.Linhas.size());
  r.Concluidas = std::clamp(concluidas, 0, r.Total);
  std::vector<int> empresas;
  pl::TDateTime de = 0, ate = 0;
  // Completed lines count from 1 and the index from 0, so the count is itself the index of the
  // first line left: with 4 done, index 4 is the fifth line.
  for (int i = r.Concluidas; i < r.Total; ++i) {
    const TnLinhaRecalcImp& l = lista.Linhas[i];
    if (std::find(empresas.begin(), empresas.end(), l.CodigoEmpresa) == empresas.end())
      empresas.push_back(l.CodigoEmpresa);
    if (de == 0 || l.Compet < de) de = l.Compet;
    if (l.Compet > ate) ate = l.Compet;
  }
  std::sort(empresas.begin(), empresas.end());
  // Companies 3, 1 and 2 come out as "1, 2 e 3".
  for (std::size_t i = 0; i < empresas.size(); ++i)
    r.Empresas += (i == 0 ? "" : i + 1 == empresas.size() ? " e " : ", ") + std::to_string(empresas[i]);
  if (de != 0)
    r.Competencias = pl::FormatDateTime("mm/yyyy", de) +
                     (ate != de ? " a " + pl::FormatDateTime("mm/yyyy", ate) : std::string());
  return r;
}

// The text names the resume folder and is compared with the stored one, so a change in its format
// leaves earlier lists unfound.
std::string IdentidadeBancoRecalcImp(const pl::TConfigConexao& cfg) {
  if (cfg.Tipo != pl::TTipoCon::PostgreSQL) {
    if (!pl::EhArquivoFirebirdLocal(cfg.Banco)) return "fb:" + cfg.Banco;
    std::error_code ec;
    // Resolves relative paths and links, so one file reached by two spellings has one identity. If
    // that fails, the path is used as configured.
    const std::filesystem::path p =
        std::filesystem::weakly_canonical(std::filesystem::absolute(cfg.Banco, ec), ec);
    return "fb:" + (ec ? cfg.Banco : p.string());
  }
  std::string host, porta, banco;
  try {
    for (const auto& [k, v] : pl::OpcoesTextoPG(cfg.Banco)) {
      // host wins over hostaddr in either order: hostaddr is taken while no host is known, and a
      // later host replaces it.
      if (k == "host" || (k == "hostaddr" && host.empty())) host = v;
      if (k == "port") porta = v;
      if (k == "dbname") banco = v;
    }
  } catch (const std::exception&) {
    // A text the connection took but this reader does not: its description.
    return "pg:" + cfg.Descricao();
  }
  return "pg:host=" + host + " port=" + porta + " dbname=" + banco;
}

// Builds the path and creates nothing. Two identities could share a digest, which is why
// IdentidadeConfereRecalcImp compares the full text.
std::filesystem::path PastaRetomadaRecalcImp(const std::filesystem::path& pasta,
                                             const std::string& identidade) {
  // FNV-1a of the identity: a name for the folder, the identity itself inside.
  std::uint64_t h = 1469598103934665603ull;
  for (unsigned char c : identidade) {
    h ^= c;
    h *= 1099511628211ull;
  }
  char nome[32];
  // Sixteen hex digits padded with zeros keep the names at one length.
  std::snprintf(nome, sizeof nome, "banco-%016llx", static_cast<unsigned long long>(h));
  return pasta / nome;
}

void GravarIdentidadeRecalcImp(const std::filesystem::path& pastaRetomada, const std::string& identidade) {
  std::error_code ec;
  std::filesystem::create_directories(pastaRetomada, ec);
  if (ec) throw pl::Exception("Não foi possível criar a pasta " + pastaRetomada.string() + ".");
  pl::GravarConteudoEmArquivo((pastaRetomada / kArqIdentidadeRecalcImp).string(), identidade + "\r\n");
}

// A missing or empty identity file answers false. The CR is removed because the writer ends the
// line with CR LF.
bool IdentidadeConfereRecalcImp(const std::filesystem::path& pastaRetomada, const std::string& identidade) {
  std::ifstream i(pastaRetomada / kArqIdentidadeRecalcImp, std::ios::binary);
  std::string linha;
  if (!i || !std::getline(i, linha)) return false;
  if (!linha.empty() && linha.back() == '\r') linha.pop_back();
  return linha == identidade;
}

}  // namespace staffdesk
