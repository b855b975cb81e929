// The frame of the field-expression functions: the instance, the table of
// registered names and the argument readers every function shares.
#include "staffdesk/fieldexpressions/nMoxFieldExpressions.h"

#include <charconv>
#include <cmath>
#include <system_error>

#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/ExternalVars.h"
#include "platform/core/StrUtils.h"
#include "platform/core/Utilitarios.h"
#include "platform/db/SQLDataSet.h"
#include "platform/db/SqlFiltros.h"
#include "staffdesk/fieldexpressions/Argumentos.h"
#include "wagebase/payroll-records/NaoDisponivel.h"

namespace staffdesk {

namespace {

TnMoxFieldExpressions* gInstancia = nullptr;

using TnMetodo = pl::Variant (TnMoxFieldExpressions::*)(const pl::TListaParametros&);

struct TnEntrada {
  const char* nome;
  TnMetodo metodo;
};

// The same NomesFuncoes.inc declares the methods in the class, so declarations, registered names
// and table order come from one list; a new entry also needs its method body.
const TnEntrada kTabela[] = {
#define FE(metodo, nome) {nome, &TnMoxFieldExpressions::metodo},
#include "staffdesk/fieldexpressions/NomesFuncoes.inc"
#undef FE
};

}  // namespace

// The pointer is cleared only when it refers to this object, so destroying another one leaves the
// shared instance reachable.
TnMoxFieldExpressions::~TnMoxFieldExpressions() {
  pl::DesRegistrarUtilitarios(this);
  if (gInstancia == this) gInstancia = nullptr;
}

TnMoxFieldExpressions* nMoxFieldExpressions() { return pl::CriarUtilitarios(gInstancia); }

// The pointer is cleared before the delete, so code running during destruction cannot find a
// half-destroyed instance through it. A second call deletes null, which does nothing.
void LiberarFieldExpressions() {
  TnMoxFieldExpressions* inst = gInstancia;
  gInstancia = nullptr;
  delete inst;
}

const std::vector<std::string>& NomesFieldExpressions() {
  static const std::vector<std::string> nomes = [] {
    std::vector<std::string> r;
    for (const TnEntrada& e : kTabela) r.emplace_back(e.nome);
    return r;
  }();
  return nomes;
}

void RegistrarFieldExpressions(pl::TFieldExpressionModule& modulo) {
  static const pl::TFieldExpressionModule* registrado = nullptr;
  if (registrado == &modulo) return;
  registrado = &modulo;
  for (const TnEntrada& e : kTabela) {
    // The lambda below keeps a raw instance pointer, so the bound functions must not be called
    // after LiberarFieldExpressions.
    TnMoxFieldExpressions* inst = nMoxFieldExpressions();
    const TnMetodo metodo = e.metodo;
    modulo.RegisterFunction(e.nome,
                            [inst, metodo](const pl::TListaParametros& p) { return (inst->*metodo)(p); });
  }
}

// The sign is skipped by hand because from_chars refuses a leading plus. The number must use up
// the whole text: "+12" gives 1, "10-20" stops at the dash and gives 3, "1;2" gives 2. A lone sign
// or a number too large for int also ends as 3.
int TipoSelecaoEmpresa(std::string_view selecao) {
  const std::string s = pl::Trim(std::string(selecao));
  if (s.empty()) return 0;
  int valor = 0;
  const char* fim = s.data() + s.size();
  const char* ini = s.data() + (s[0] == '-' || s[0] == '+' ? 1 : 0);
  if (ini != fim) {
    auto [p, ec] = std::from_chars(ini, fim, valor);
    if (ec == std::errc() && p == fim) return 1;
  }
  if (s.find(';') != std::string::npos) return 2;
  return 3;
}

// Scans once, remembering which quote is open: X = 'a;b' passes because the semicolon sits inside
// the literal, while X = 1; Y is refused. Both quote characters open a literal, and only the same
// one closes it.
void ValidarCondicaoUnica(std::string_view condicao, std::string_view funcao) {
  char aspa = 0;
  for (std::size_t i = 0; i < condicao.size(); ++i) {
    const char c = condicao[i];
    if (aspa) {
      if (c == aspa) aspa = 0;  // a doubled quote closes and reopens
      continue;
    }
    if (c == '\'' || c == '"') {
      aspa = c;
      continue;
    }
    const char prox = i + 1 < condicao.size() ? condicao[i + 1] : '\0';
    if (c == ';' || (c == '-' && prox == '-') || (c == '/' && prox == '*')) fe::ParametroInvalido(funcao);
  }
  // An unclosed literal would swallow whatever SQL follows the condition.
  if (aspa) fe::ParametroInvalido(funcao);
}

// ------------------------------------------------------------ argument readers

namespace fe {

// Positions count from 1, and one past the end reads as empty text, so trailing arguments may be
// left out.
std::string Arg(const Lista& p, std::size_t n) { return n >= 1 && n <= p.size() ? p[n - 1] : std::string(); }

int ArgInt(const Lista& p, std::size_t n, int padrao) { return pl::StrToIntDef(pl::Trim(Arg(p, n)), padrao); }

// Converts twice with different defaults: "7" gives 7 and 7, while "x" or empty text gives 0 and
// 1, which differ.
bool ArgEhInteiro(const Lista& p, std::size_t n) {
  const std::string s = pl::Trim(Arg(p, n));
  return pl::StrToIntDef(s, 0) == pl::StrToIntDef(s, 1);
}

int ArgIntEstrito(const Lista& p, std::size_t n) { return pl::StrToInt(pl::Trim(Arg(p, n))); }

double ArgNum(const Lista& p, std::size_t n) { return pl::StrToFloatDef(pl::Trim(Arg(p, n)), 0); }

// A result of 0 stands for both an empty and an unreadable date; CompetInformada relies on this
// with its test above zero.
pl::TDateTime ArgData(const Lista& p, std::size_t n) {
  pl::TDateTime d = 0;
  const std::string s = pl::Trim(Arg(p, n));
  if (s.empty() || !pl::TryStrToDateTime(s, d)) return 0;
  return d;
}

pl::TDateTime ArgDataEstrita(const Lista& p, std::size_t n) { return pl::StrToDateTime(pl::Trim(Arg(p, n))); }

std::string SemAspas(std::string_view s) { return pl::StringReplace(s, "'", ""); }

std::string V(std::string_view texto) { return pl::ValorParaSQL(pl::Variant(std::string(texto))); }
std::string VInt(int valor) { return pl::ValorParaSQL(pl::Variant(valor), pl::kTipoCampoInteiro); }
std::string VData(pl::TDateTime data) {
  return pl::ValorParaSQL(pl::Variant::FromDate(data), pl::kTipoCampoData);
}

int ExternaInt(const char* nome) { return pl::StrToIntDef(pl::Trim(pl::PegarValorExternalVar(nome)), 0); }

pl::Variant ValorCampo(std::string_view tabela, std::string_view coluna, std::string_view condicao) {
  return pl::nDMSQLDataSet().PegarValorCampo(tabela, coluna, condicao);
}

bool TemRegistro(std::string_view tabela, std::string_view coluna, std::string_view condicao) {
  return pl::nDMSQLDataSet().PegarTemRegistro(tabela, coluna, condicao);
}

// Accepts ASCII letters, digits and underscore, with no digit in front: SALARIO_1 passes, while
// 1SAL, A.B and an empty name raise.
void ValidarNomeColuna(const std::string& coluna, std::string_view funcao) {
  bool ok = !coluna.empty() && !(coluna[0] >= '0' && coluna[0] <= '9');
  for (char c : coluna)
    if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_')) ok = false;
  if (!ok) throw pl::Exception("Nome de coluna inválido para a função externa " + std::string(funcao) + ": " + coluna);
}

// Throws on every call; CampoDoNome ends with it and so has no return after its loop.
void ParametroInvalido(std::string_view nome) {
  throw pl::Exception("Parâmetro inválido para a função externa " + std::string(nome));
}

void ErroValorExterno(std::string_view nome) {
  throw pl::Exception("Erro ao buscar valor externo " + std::string(nome));
}

}  // namespace fe

}  // namespace staffdesk
