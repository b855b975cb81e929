/*
 * Translates values of an eSocial XML into payroll codes and looks after the rows an import
 * writes. The inscription lookups strip punctuation on both sides, in C++ for the XML value and in
 * SQL for the column, and go through the memorized reads because a batch repeats them.
 * MaiorSeqHistorico and the two ExcluirHistorico methods form a pair around a store: the number
 * read before it bounds what is deleted after it. ConferirNoCadastro hands a row to its
 * registration module before it is written. The class holds no state of its own.
 */
#include "staffdesk/esocialimport/engine/nMoxNaoPeriodicosUtil.h"

#include <exception>
#include <utility>
#include <vector>

#include "platform/core/ClassRegistry.h"
#include "platform/core/Exceptions.h"
#include "platform/core/ExternalVars.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/ExecutarSQLAdiavel.h"
#include "platform/db/LeiturasMemorizadas.h"
#include "platform/screens/GerenteImportacao.h"
#include "platform/ledger/eSocialMotivoCategoria.h"

namespace staffdesk {

namespace {

pl::Variant Valores(std::vector<pl::Variant> v) { return pl::Variant(std::move(v)); }

// Keeps the ASCII digits only: "12.345.678/0001-90" becomes "12345678000190".
std::string Digitos(std::string_view s) {
  std::string r;
  for (char c : s)
    if (c >= '0' && c <= '9') r += c;
  return r;
}

// A stored inscription without its punctuation.
std::string SemPontuacao(const std::string& coluna) {
  // Builds the SQL counterpart of Digitos for the three punctuation marks; a null column is
  // compared as an empty text. `coluna` goes into the statement as it is, so pass only a fixed
  // column name.
  return "REPLACE(REPLACE(REPLACE(COALESCE(" + coluna + ", ''), '.', ''), '/', ''), '-', '')";
}

// Gives 0 when the variable is empty or not a number; the checks then look for establishments of
// company 0.
int EmpresaAtiva() {
  int e = 0;
  return pl::TryStrToInt(pl::Trim(pl::PegarValorExternalVar("gCodigoEmpresaAtiva")), e) ? e : 0;
}

}  // namespace

bool TnMoxNaoPeriodicosUtil::InscricaoXMLValida(int tipoInscricao, const std::string& inscricao) {
  // The texts are built once: the check runs for every file of a batch.
  static const std::string kPorRaiz = "SELECT CODIGOESTAB FROM ESTAB WHERE CODIGOEMPRESA = :PEMPRESA AND SUBSTRING(" +
                                      SemPontuacao("INSCRFEDERAL") + " FROM 1 FOR 8) = CAST(:PRAIZ AS VARCHAR(60))";
  // PCPF stands twice in the text but takes one value: the values follow the distinct names, here
  // the company and then the digits.
  static const std::string kPorInscricao = "SELECT CODIGOESTAB FROM ESTAB WHERE CODIGOEMPRESA = :PEMPRESA AND (" +
                                           SemPontuacao("INSCRFEDERAL") + " = CAST(:PCPF AS VARCHAR(60)) OR " +
                                           SemPontuacao("CPFRESPCNO") + " = CAST(:PCPF AS VARCHAR(60)))";
  const std::string d = Digitos(inscricao);
  if (tipoInscricao == 1) {
    // The root: the first 8 digits of the inscription padded to 14.
    std::string cnpj = d;
    while (cnpj.size() < 14) cnpj += '0';
    // A bare root "12345678" and a full "12345678000190" both give "12345678", so a branch is
    // accepted as well as the head office. Only the existence of a row matters, not its code.
    return pl::PrimeiroValorMemorizado(kPorRaiz, Valores({EmpresaAtiva(), cnpj.substr(0, 8)})).has_value();
  }
  return pl::PrimeiroValorMemorizado(kPorInscricao, Valores({EmpresaAtiva(), d})).has_value();
}

// For "12345678000190" the root bound to :PRAIZ is "12345678", compared with the first 8 digits of
// both columns. When several companies share it, the lowest company code wins.
int TnMoxNaoPeriodicosUtil::GetCodigoEmpresa(const std::string& numeroInscricao) {
  const std::string d = Digitos(numeroInscricao);
  const std::string raiz = d.substr(0, 8);
  const auto v = pl::PrimeiroValorMemorizado("SELECT E.CODIGOEMPRESA FROM ESTAB E WHERE SUBSTRING(" + SemPontuacao("E.INSCRFEDERAL") +
                                " FROM 1 FOR 8) = CAST(:PNUMERO AS VARCHAR(60)) OR SUBSTRING(" + SemPontuacao("E.CPFRESPCNO") +
                                " FROM 1 FOR 8) = CAST(:PRAIZ AS VARCHAR(60)) OR SUBSTRING(" + SemPontuacao("E.INSCRFEDERAL") +
                                " FROM 1 FOR 8) = CAST(:PRAIZ AS VARCHAR(60)) ORDER BY E.CODIGOEMPRESA, E.CODIGOESTAB",
                            Valores({d, raiz}));
  return !v || v->IsNull() ? 0 : v->AsInteger();
}

// The search is not limited to a company and the answer holds only the establishment code: if two
// companies store the same number, the one with the lower company code answers.
int TnMoxNaoPeriodicosUtil::GetCodigoEstabelecimento(const std::string& numeroInscricao, int tipoInscricao) {
  // A blank number is answered before any query; a number that is given but not found ends as 0
  // instead.
  if (pl::Trim(numeroInscricao).empty()) return 1;
  const std::string d = Digitos(numeroInscricao);
  const auto v = tipoInscricao == 1
                ? pl::PrimeiroValorMemorizado("SELECT CODIGOESTAB FROM ESTAB WHERE " + SemPontuacao("INSCRFEDERAL") +
                                      " = CAST(:PNUMERO AS VARCHAR(60)) ORDER BY CODIGOEMPRESA, CODIGOESTAB",
                                  pl::Variant(d))
                : pl::PrimeiroValorMemorizado("SELECT CODIGOESTAB FROM ESTAB WHERE " + SemPontuacao("INSCRFEDERAL") +
                                      " = CAST(:PNUMERO AS VARCHAR(60)) OR " + SemPontuacao("CPFRESPCNO") +
                                      " = CAST(:PNUMERO AS VARCHAR(60)) ORDER BY CODIGOEMPRESA, CODIGOESTAB",
                                  pl::Variant(d));
  return !v || v->IsNull() ? 0 : v->AsInteger();
}

// The last two characters are the state, which GetSiglaEstadoRG reads from the same text; what
// precedes them is looked up as the body.
std::string TnMoxNaoPeriodicosUtil::GetOrgaoEmissorRG(const std::string& orgaoEmissorXML) {
  const std::string t = pl::Trim(orgaoEmissorXML);
  if (t.empty()) return {};
  const std::string sigla = t.size() > 2 ? t.substr(0, t.size() - 2) : std::string();
  auto ds = pl::ExecutarSQL("SELECT CODIGOORGAOEMISSOR FROM ORGAOEMISSOR WHERE SIGLAORGAOEMISSOR = :PSIGLA",
                            pl::Variant(sigla));
  return ds->Eof() ? std::string() : ds->Fields(0)->AsString();
}

// A text of one or two characters is returned whole; "SSPSP" gives "SP".
std::string TnMoxNaoPeriodicosUtil::GetSiglaEstadoRG(const std::string& orgaoEmissorRGXML) {
  const std::string t = pl::Trim(orgaoEmissorRGXML);
  if (t.empty()) return {};
  return t.size() <= 2 ? t : t.substr(t.size() - 2);
}

int TnMoxNaoPeriodicosUtil::GetUnidadeSalarioFixo(int unidadeXML) {
  switch (unidadeXML) {
    case 1: return 5;
    case 2: return 4;
    case 6: return 6;
    case 7: return 2;
    default: return 1;
  }
}

// Compared as text, without trimming: a code with blanks or leading zeros does not match.
bool TnMoxNaoPeriodicosUtil::GetOptanteFGTS(const std::string& codigoCategoriaEsocial) {
  return codigoCategoriaEsocial ==
         std::to_string(pl::CodigoCategoriaESocial(pl::TneSocialCategoria::nctDiretorComFGTS));
}

// Blanks around the abbreviation are dropped before the search; a blank or unknown one gives an
// empty code.
std::string TnMoxNaoPeriodicosUtil::GetCodigoConselho(const std::string& siglaConselho) {
  const std::string t = pl::Trim(siglaConselho);
  if (t.empty()) return {};
  auto ds = pl::ExecutarSQL("SELECT CODIGOCONSELHO FROM CONSELHOPROFIS WHERE SIGLACONSELHO = :PSIGLA", pl::Variant(t));
  return ds->Eof() ? std::string() : ds->Fields(0)->AsString();
}

std::int64_t TnMoxNaoPeriodicosUtil::MaiorSeqHistorico(const std::string& tabela, int codigoEmpresa,
                                                       int codigoFuncContr) {
  // The table name cannot be a bound parameter and is pasted into the statement, so it must pass
  // this check first.
  pl::ValidarIdentificadorSQL(tabela);
  auto ds = pl::ExecutarSQL("SELECT MAX(SEQHISTORICO) AS ULTIMO FROM " + tabela +
                                " WHERE CODIGOEMPRESA = :PEMPRESA AND CODIGOFUNCCONTR = :PCONTRATO",
                            Valores({codigoEmpresa, codigoFuncContr}));
  // MAX returns a row even for a contract without history, with a null in it; that null is what
  // becomes 0.
  return ds->Eof() ? 0 : ds->FieldByName("ULTIMO")->AsLargeInt();
}

namespace {

// The history queue rows of the contract added after `seqHistoricoAntes`,
// run by `executar` (at once or deferrable); any failure raises the queue's
// own error.
template <class F>
void ExcluirHistoricoCom(F executar, const std::string& tabela, int codigoEmpresa, int codigoFuncContr,
                         std::int64_t seqHistoricoAntes) {
  // The name check is inside the try, so a bad table name raises the same message as a failed
  // deletion. With 40 read before the store, rows 41 and 42 go and 40 stays.
  try {
    pl::ValidarIdentificadorSQL(tabela);
    executar("DELETE FROM " + tabela +
                 " WHERE CODIGOEMPRESA = :PEMPRESA   AND CODIGOFUNCCONTR = :PCONTRATO AND SEQHISTORICO > :PSEQ",
             Valores({codigoEmpresa, codigoFuncContr, static_cast<long long>(seqHistoricoAntes)}));
  } catch (const std::exception&) {
    throw pl::Exception("Erro ao excluir o histórico");
  }
}

}  // namespace

void TnMoxNaoPeriodicosUtil::ExcluirHistorico(const std::string& tabela, int codigoEmpresa, int codigoFuncContr,
                                              std::int64_t seqHistoricoAntes) {
  ExcluirHistoricoCom([](const std::string& sql, const pl::Variant& v) { pl::ExecutarSQLDireto(sql, v); }, tabela,
                      codigoEmpresa, codigoFuncContr, seqHistoricoAntes);
}

void TnMoxNaoPeriodicosUtil::ExcluirHistoricoAdiavel(const std::string& tabela, int codigoEmpresa,
                                                     int codigoFuncContr, std::int64_t seqHistoricoAntes) {
  ExcluirHistoricoCom([](const std::string& sql, const pl::Variant& v) { pl::ExecutarSQLAdiavel(sql, v); }, tabela,
                      codigoEmpresa, codigoFuncContr, seqHistoricoAntes);
}

// Pairs columns with their values, then lets the module check the row; it writes nothing itself.
// The method has no result, so a refusal reaches the caller only as an exception.
void TnMoxNaoPeriodicosUtil::ConferirNoCadastro(const std::string& tabela, const std::string& colunas,
                                                const std::string& parametros, const pl::Variant& valores) {
  static const std::pair<const char*, const char*> kModulos[] = {
      {"AFASTAMENTO", "TnMoxDMAfastamento"}, {"FUNCCARGO", "TnMoxDMFuncCargo"}, {"FUNCESCALA", "TnMoxDMFuncEscala"}};
  const char* classe = nullptr;
  // The table name is compared without regard to case.
  for (const auto& [t, c] : kModulos)
    if (pl::SameText(tabela, t)) classe = c;
  if (!classe) return;
  // The added comma closes the last item. The split is made at every comma, so no item may contain
  // one: a call with two arguments would count as two items.
  auto partes = [](const std::string& texto) {
    std::vector<std::string> r;
    std::string item;
    for (char ch : texto + ",") {
      if (ch == ',') {
        r.push_back(pl::Trim(item));
        item.clear();
      } else {
        item += ch;
      }
    }
    return r;
  };
  const std::vector<std::string> nomes = partes(colunas), marcas = partes(parametros);
  if (nomes.size() != marcas.size()) throw pl::Exception("Colunas e valores do registro não conferem: " + tabela);
  pl::TnValoresLinha linha;
  size_t k = 0;
  for (size_t i = 0; i < nomes.size(); ++i) {
    // A literal uses up no value. Columns "A, B, C" with ":P0, 1, :P1" and the values 7 and 9 give
    // the module A = 7 and C = 9.
    if (marcas[i].empty() || marcas[i][0] != ':') continue;
    if (k >= static_cast<size_t>(valores.ArrayLength())) throw pl::Exception("Valores do registro incompletos: " + tabela);
    linha.emplace_back(nomes[i], valores[k++]);
  }
  if (!pl::ClasseRegistrada(classe)) throw pl::Exception(std::string(classe) + ".ValidarLinha: não disponível ainda");
  pl::TnComponent* c = pl::CriarDMNovo(classe);
  // Destroys the module on every way out, including the exceptions below. It is declared right
  // after the creation so that nothing can throw in between.
  struct Liberar {
    pl::TnComponent*& c;
    ~Liberar() { pl::DestruirDMDefinitivo(c); }
  } liberar{c};
  auto* modulo = dynamic_cast<pl::TnDMImportacaoCadastro*>(c);
  if (!modulo) throw pl::Exception(std::string(classe) + ".ValidarLinha: não disponível ainda");
  // Set before the check, which must run in import mode.
  modulo->Importacao = true;
  modulo->ValidarLinha(linha);
}

}  // namespace staffdesk
