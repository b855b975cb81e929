// Checks of the data a run was given: run-level checks after the cursors are
// loaded (ValidarDados) and the per-company and per-employee checks that the
// employee walk calls. Each ends in a stop, a refusal, a notice or a step mark.
#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "platform/core/ControleUsuario.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/ModeFlags.h"
#include "platform/core/StrUtils.h"
#include "platform/core/Variant.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SQLDataSet.h"
#include "platform/db/SqlFiltros.h"
#include "platform/ui/Aviso.h"
#include "platform/ui/Dialogos.h"
#include "platform/ui/Progresso.h"
#include "wagebase/payroll-records/NaoDisponivel.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/run-and-flow/nMoxLeituraGruposProvisao.h"
#include "wagecore/run-and-flow/nmoxOCalculo.h"

namespace {

// True when the selection is one company code.
bool EhUmaEmpresa(const std::string& empresas) {
  // Ten digits could overflow std::stoi, so nine is the cap: "999999999" still fits an int. The
  // digit test also turns away signs, blanks and separators, so a list such as "1,2" is not one
  // company, and neither is an empty selection.
  if (empresas.empty() || empresas.size() > 9 ||
      empresas.find_first_not_of("0123456789") != std::string::npos)
    return false;
  // "0" and "000" pass the digit test but name no company.
  return std::stoi(empresas) != 0;
}

// The null test comes first, so a cursor that was not created counts as one that is not open and
// the checks below can simply leave.
bool Tem(const std::unique_ptr<pl::TnClientDataSet>& ds) { return ds != nullptr && ds->Active(); }

int Inteiro(const pl::TnClientDataSet& ds, const char* campo) { return ds.FieldByName(campo)->AsInteger(); }

// A text read as an integer, 0 when it is not one.
int TextoParaInteiro(const std::string& texto) {
  // Blank text leaves here instead of going through the exception std::stoi raises for it.
  if (texto.empty()) return 0;
  std::size_t pos = 0;
  try {
    const int v = std::stoi(texto, &pos);
    // pos is the number of characters std::stoi consumed. "12a" stops at 2 of 3 and gives 0, so a
    // partly numeric text is not taken for its leading number; leading blanks are skipped, so "
    // 12" still gives 12.
    return pos == texto.size() ? v : 0;
  } catch (const std::exception&) {
    // Text without digits and a number too large for int both end here, so a caller cannot tell
    // them from a real 0.
    return 0;
  }
}

// On success the cursor stays on the found row, and callers go on to read its fields. A missing or
// closed cursor answers false, the same as a row not found, so callers that need to tell the two
// apart must test the cursor first.
bool Localizar(pl::TnClientDataSet* ds, const char* campos, const pl::Variant& valores) {
  return ds != nullptr && ds->Active() && ds->Locate(campos, valores);
}

// Whether a "Verde Amarelo" contract anticipates the 13th salary and the
// vacation: the flag reads as the "yes" value and the category is 107 or 108.
class TnValidacoesContratoVerdeAmarelo {
 public:
  // Kept as text and converted at the test: "1" and "01" both count as set, while blank or
  // non-numeric text counts as not set.
  std::string FAntecipDecimoTerceiroeFerias;
  // The start value matches neither category, so an object not yet filled answers false.
  int FCategESocial = -1;
  bool Antecipa13FeriasEEhContratoVerdeAmarelo() const {
    return TextoParaInteiro(FAntecipDecimoTerceiroeFerias) == 1 &&
           (FCategESocial == 107 || FCategESocial == 108);
  }
};

// Substituto: the shared payroll rules' check of a period's partial-payment configuration — a configuration
// without any instalment event is the only one found incomplete.
std::string ValidarParcelamentoPeriodoCalculo(pl::TnClientDataSet* eventos, int empresa, int periodo) {
  // An empty string means complete; otherwise the text returned becomes the reason shown in the
  // message of VerificarParcelamentoPeriodoCalculo. A missing or closed event cursor takes the
  // same way as a period without events.
  if (eventos != nullptr && eventos->Active() &&
      eventos->Locate("CODIGOEMPRESA;CODIGOPERCALCULO", pl::VarArrayOf({empresa, periodo})))
    return {};
  return "Nenhum evento configurado para o pagamento parcial.";
}

const char* const kMsgArredondamento =
    "Conforme orientação da Tabela 03 - Natureza das Rubricas da Folha de Pagamento do eSocial os "
    "arredondamentos "
    "da verbas salariais não devem ultrapassar o limite de R$ 0,99. Revise sua configuração em Configurações "
    "\\ "
    "Empresa campo: Valor Arredondamento.";

// Shared by the dialog, the notice title and the step mark of ValidarHistoricoSalarioMaiorAnt; the
// figures of the contract go apart, in the detail text.
const char* const kMsgSalarioMenor =
    "O SALÁRIO UTILIZADO NO CÁLCULO É MENOR QUE O CÁLCULO ANTERIOR. REVISE OS HISTÓRICOS.";

// The bands of the INSS table in force on `data` (table 1) run without gap
// from 0 up to its ceiling (the last band's upper limit), and that ceiling is
// not below the one of the table before it: a table half written (a file of
// statements stopped midway) would otherwise withhold the first band's rate
// up to the ceiling with no notice.
void ValidarFaixasInss(pl::TDateTime data, const std::string& compet) {
  // The inner MAX picks the newest start date not after the given one, so the rows all belong to
  // one table. The ORDER BY is part of the check: the loop below compares a band with the one read
  // just before it, and unordered bands would look like gaps.
  auto ds = pl::ExecutarSQL(
      "SELECT F.DATAINICIAL, F.LIMITEDE, F.LIMITEATE FROM FAIXAINSS F WHERE F.CODIGOTABINSS = 1 AND "
      "F.DATAINICIAL = (SELECT MAX(B.DATAINICIAL) FROM FAIXAINSS B WHERE B.CODIGOTABINSS = 1 AND B.DATAINICIAL <= "
      ":DATA) ORDER BY F.LIMITEDE",
      pl::Variant({pl::Variant::FromDate(data)}));
  // No band in force is not refused here; ValidarTabelasImpostos counts the bands for the same
  // date and raises before it calls this.
  if (ds->IsEmpty()) return;
  const pl::TDateTime inicio = ds->FieldByName("DATAINICIAL")->AsDateTime();
  const std::string tabela = "A tabela de INSS de " + pl::FormatDateTime("dd/mm/yyyy", inicio) +
                             " (competência " + compet + ")";
  // Limits are compared as whole cents. As floating values, "one cent after 1518.00" might miss
  // 1518.01 by a rounding residue; as integers it is 151800 + 1 = 151801.
  auto centavos = [](const pl::TField* f) { return static_cast<long long>(std::llround(f->AsFloat() * 100)); };
  // Negative means that no band has been read yet. A first band that passes starts at 0 and ends
  // no lower, so from the second band on this is zero or more.
  long long anterior = -1;
  for (ds->First(); !ds->Eof(); ds->Next()) {
    const long long de = centavos(ds->FieldByName("LIMITEDE"));
    // A band open at the top has no ceiling to compare.
    const bool aberta = ds->FieldByName("LIMITEATE")->IsNull();
    // The largest value stands for "no ceiling": it passes the test against the band's own start,
    // and the comparison with the previous table further down is left out when it is the last one
    // seen.
    const long long ate = aberta ? std::numeric_limits<long long>::max() : centavos(ds->FieldByName("LIMITEATE"));
    // The first band has to start at 0. A later one may start one cent after the previous limit or
    // on the limit itself: after 1518.00, both 1518.01 and 1518.00 fit, while 1518.02 leaves a gap
    // and 1517.99 overlaps.
    const bool encaixa = anterior < 0 ? de == 0 : (de == anterior + 1 || de == anterior);
    // The second test refuses a band whose upper limit is below its own start, even when that
    // start follows on from the band before.
    if (!encaixa || ate < de)
      throw pl::Exception(tabela + " tem faixas que não se seguem: a faixa que começa em " +
                          pl::FormatFloat("#,##0.00", de / 100.0) +
                          (anterior < 0 ? " deveria começar em 0,00"
                                        : " deveria começar logo depois de " +
                                              pl::FormatFloat("#,##0.00", anterior / 100.0)) +
                          ". Corrija a tabela e calcule novamente.");
    anterior = ate;
  }
  // The search is strictly before the start of the table just checked, not before the run's date,
  // which would find the same table again. Grouping by that single start date gives one row at
  // most.
  auto antes = pl::ExecutarSQL(
      "SELECT F.DATAINICIAL, MAX(F.LIMITEATE) FROM FAIXAINSS F WHERE F.CODIGOTABINSS = 1 AND F.DATAINICIAL = "
      "(SELECT MAX(B.DATAINICIAL) FROM FAIXAINSS B WHERE B.CODIGOTABINSS = 1 AND B.DATAINICIAL < :DATA) "
      "GROUP BY F.DATAINICIAL",
      pl::Variant({pl::Variant::FromDate(inicio)}));
  // Nothing is compared when the last band is open, when this is the first table on record, or
  // when the previous table has no upper limit filled in at all.
  if (anterior != std::numeric_limits<long long>::max() && !antes->IsEmpty() && !antes->Fields(1)->IsNull()) {
    const long long tetoAnterior = centavos(antes->Fields(1));
    // An unchanged ceiling passes. With a previous ceiling of 7000.00, a table whose bands stop at
    // 4000.00 is refused even though those bands follow one another without a gap.
    if (anterior < tetoAnterior)
      throw pl::Exception(tabela + " termina em " + pl::FormatFloat("#,##0.00", anterior / 100.0) +
                          ", abaixo do teto da tabela de " +
                          pl::FormatDateTime("dd/mm/yyyy", antes->Fields(0)->AsDateTime()) + " (" +
                          pl::FormatFloat("#,##0.00", tetoAnterior / 100.0) +
                          "): faltam faixas. Corrija a tabela e calcule novamente.");
  }
}

// The INSS bands (table 1, employees) and the IRRF table the employees'
// taxes are worked out with, on the dates the calculation reads them: without
// them every tax would come out as zero with no notice. Raises naming the
// table and the competence.
void ValidarTabelasImpostos(const TCalculoContainer& c) {
  // The kind decides which date the INSS table is read on; the competence text serves the messages
  // alone.
  const int tipo = c.FCodigoTipoCalc;
  const std::string compet = pl::FormatDateTime("mm/yyyy", c.FCompet);
  // For these kinds the INSS table is the one in force on the first day of the run, for the others
  // the one on its last day. A table that starts between the two dates therefore counts for the
  // second group and not for the first.
  const bool inicio = tipo == 40 || tipo == 41 || tipo == 42 || tipo == 50 || tipo == 52;
  const pl::TDateTime dataInss = pl::DateOf(inicio ? c.FDataInicial : c.FDataFinal);
  // One band that has started by the date is enough here; whether the bands form a whole table is
  // left to ValidarFaixasInss, which needs at least one to work on.
  auto inss = pl::ExecutarSQL("SELECT COUNT(*) FROM FAIXAINSS WHERE CODIGOTABINSS = 1 AND DATAINICIAL <= :DATA",
                              pl::Variant({pl::Variant::FromDate(dataInss)}));
  if (inss->Fields(0)->AsInteger() == 0)
    throw pl::Exception("Tabela de INSS não cadastrada para a competência " + compet +
                        ": nenhuma faixa da tabela de INSS está em vigor em " +
                        pl::FormatDateTime("dd/mm/yyyy", dataInss) + ". Cadastre a tabela e calcule novamente.");
  ValidarFaixasInss(dataInss, compet);
  // The later of the payment date and the end of the period rules. A period ending 31/01 and paid
  // on 05/02 needs a table in force on 05/02; one paid on 20/01 is checked on 31/01.
  const pl::TDateTime dataIrrf = pl::DateOf(std::max(c.FDataPgto, c.FDataFinal));
  // A table row counts when it has at least one band of rate type 1 with the same start date, so a
  // heading recorded without such bands does not pass for a table.
  auto irrf = pl::ExecutarSQL(
      "SELECT COUNT(*) FROM TABELAIRRF T WHERE T.DATAINICIAL <= :DATA AND EXISTS (SELECT 1 FROM FAIXAIRRF F "
      "WHERE F.DATAINICIAL = T.DATAINICIAL AND F.TIPOALIQUOTA = 1)",
      pl::Variant({pl::Variant::FromDate(dataIrrf)}));
  if (irrf->Fields(0)->AsInteger() == 0)
    throw pl::Exception("Tabela de IRRF não cadastrada para a competência " + compet +
                        ": nenhuma tabela de IRRF está em vigor em " + pl::FormatDateTime("dd/mm/yyyy", dataIrrf) +
                        ". Cadastre a tabela e calcule novamente.");
}

// One CPF holding two or more contracts of one company active in the run's
// dates, one of them in the run, with no other-contract row between them and
// not both in the person's multiple employment: each is taxed alone (the
// INSS bands and ceiling, the IRRF). Nothing is summed by guess: the office
// registers the link, or not. One notice per company and CPF.
struct TCpfSemVinculo {
  // CpfsComContratosSemVinculo fills the company and the CPF by position, so reordering these
  // members would change what goes where.
  int Empresa = 0;
  std::string Cpf;
  // Ordered by contract code: the notice lists the contracts in ascending order, and its first
  // entry, the lowest code, is the contract the notice is recorded under.
  std::map<int, std::string> Contratos;  // contract, name
};
// A contract of a CPF that holds more than one in its company.
struct TContratoDoCpf {
  // Filled by position from the columns of the query in CpfsComContratosSemVinculo; the order of
  // the members has to follow the order of those columns.
  int Contrato = 0;
  std::string Nome;
  // The three flags are independent. A contract can be in the run though its employment dates lie
  // outside it, or be active without having been selected. Multiplo says that the contract has a
  // row in MULTIPLOVINCULOFUNC.
  bool NoCalculo = false, Ativo = false, Multiplo = false;
};
// Whether a and b, two contracts of one CPF, make a pair the notice names:
// one in the run and the other active in its dates, and not both in the
// person's multiple employment (the other-contract row is counted apart).
bool FormamPar(const TContratoDoCpf& a, const TContratoDoCpf& b) {
  // Symmetric, and it reads nothing but the flags, which is what lets ContratosSemVinculo test one
  // contract for a whole kind. A contract in the run pairs with an active one outside it; two
  // contracts outside the run do not pair, nor do two in the run when neither is active.
  return !(a.Multiplo && b.Multiplo) && ((a.NoCalculo && b.Ativo) || (b.NoCalculo && a.Ativo));
}
// The contracts of one CPF the notice names: those with a partner they have
// no other-contract row with. Counted by kind of contract and links, so that
// a CPF of many contracts costs what reading them costs.
std::map<int, std::string> ContratosSemVinculo(const std::vector<TContratoDoCpf>& contratos,
                                               const std::set<std::pair<int, int>>& ligados) {
  // Contracts by kind (in the run, active, multiple employment), each kind a
  // representative whose pair rule stands for all of its kind.
  std::map<std::tuple<bool, bool, bool>, std::pair<long long, const TContratoDoCpf*>> tipos;
  // The pointers here and in the kinds map point into the caller's vector, which must not grow or
  // move while they are in use.
  std::map<int, const TContratoDoCpf*> porCodigo;
  for (const TContratoDoCpf& c : contratos) {
    // Three flags give at most eight kinds, so finding the partners of a contract takes at most
    // eight tests, however many contracts the CPF holds.
    auto& t = tipos[{c.NoCalculo, c.Ativo, c.Multiplo}];
    ++t.first;
    // The last contract of the kind stays as its representative; another would do as well, since
    // they share the flags FormamPar looks at.
    t.second = &c;
    porCodigo[c.Contrato] = &c;
  }
  // Partners of each contract that it is linked with.
  std::map<int, long long> vinculados;
  // The links cover the whole company, so most of the work here is leaving out: a contract linked
  // to itself, links that involve another CPF's contracts, and pairs the notice would not name.
  // Counting one of those would cancel a partner that has no link.
  for (const auto& [a, b] : ligados) {
    const auto pa = porCodigo.find(a), pb = porCodigo.find(b);
    if (a == b || pa == porCodigo.end() || pb == porCodigo.end() || !FormamPar(*pa->second, *pb->second))
      continue;
    // The link counts for both sides. As the set holds a pair once, with the lower code first, a
    // link registered in both directions is not counted twice.
    ++vinculados[a];
    ++vinculados[b];
  }
  std::map<int, std::string> r;
  for (const TContratoDoCpf& c : contratos) {
    // The loop below counts the contract itself among its own kind when that kind pairs with
    // itself, that is, in the run, active and not in multiple employment. Starting at -1 takes it
    // out again.
    long long parceiros = FormamPar(c, c) ? -1 : 0;
    for (const auto& [tipo, t] : tipos)
      if (FormamPar(c, *t.second)) parceiros += t.first;
    // More partners than links means that at least one partner has no link. Take contracts 1, 2
    // and 3, all in the run and active, with 1 and 2 linked: each has -1 + 3 = 2 partners against
    // 1, 1 and 0 links, so all three are named. Link 1-3 and 2-3 as well and it is 2 against 2, so
    // none is.
    if (parceiros > vinculados[c.Contrato]) r[c.Contrato] = c.Nome;
  }
  return r;
}
// Works in three readings, each narrowing the next: the companies of the run, their contracts by
// CPF, and the links between contracts. It depends on the run's rows already being in CLCFOLHA
// under this calculation; without them the answer is empty. CPFs whose contracts all turn out to
// be linked are left out of the result.
std::vector<TCpfSemVinculo> CpfsComContratosSemVinculo(const TCalculoContainer& c, int idCalculo) {
  const std::string id = std::to_string(idCalculo);
  const std::string di = pl::DataParaSQL(c.FDataInicial), df = pl::DataParaSQL(c.FDataFinal);
  // Employment overlaps the run's dates, both ends included: a contract ended on the first day of
  // the run or started on its last day is still active.
  const std::string ativo = "(F.DATAADM <= " + df + " and (F.DATADEM is null or F.DATADEM >= " + di + "))";
  // A left join, so contracts outside the run stay in the reading with T empty. That emptiness is
  // what the query turns into NOCALCULO, and what count(T.CODIGOFUNCCONTR) leaves out of
  // CALCULADOS.
  const std::string noCalculo =
      "left join CLCFOLHA T on T.IDCALCULO = " + id +
      " and T.CODIGOEMPRESA = F.CODIGOEMPRESA and T.CODIGOFUNCCONTR = F.CODIGOFUNCCONTR ";
  // The run's companies, read once: a subquery of them under each contract
  // would be read again for every one.
  std::string lista;
  auto e = pl::ExecutarSQL("select distinct CODIGOEMPRESA from CLCFOLHA where IDCALCULO = " + id);
  for (e->First(); !e->Eof(); e->Next()) lista += (lista.empty() ? "" : ", ") + e->Fields(0)->AsString();
  // With no company the "in ()" built below would not be valid SQL.
  if (lista.empty()) return {};
  const std::string empresas = "F.CODIGOEMPRESA in (" + lista + ")";
  // The contracts of the run's companies in the run or active in its dates,
  // counted by company and CPF in one reading: those of a CPF with more than
  // one, one of them in the run, come back (a CPF left blank names nobody).
  const std::string contratos =
      "select F.CODIGOEMPRESA, P.CPFFUNC, F.CODIGOFUNCCONTR, P.NOMEFUNC, case when T.CODIGOFUNCCONTR is null "
      "then 0 else 1 end as NOCALCULO, case when " +
      ativo +
      " then 1 else 0 end as ATIVO, count(*) over (partition by F.CODIGOEMPRESA, P.CPFFUNC) as CONTRATOS, "
      "count(T.CODIGOFUNCCONTR) over (partition by F.CODIGOEMPRESA, P.CPFFUNC) as CALCULADOS "
      "from FUNCCONTRATO F join FUNCPESSOA P on P.CODIGOFUNCPESSOA = F.CODIGOFUNCPESSOA " +
      noCalculo + "where " + empresas +
      " and P.CPFFUNC is not null and trim(P.CPFFUNC) <> '' and (T.CODIGOFUNCCONTR is not null or " + ativo +
      ")";
  // Refers to X, the outer query, so it applies to contracts that have already passed the filter
  // on CONTRATOS and CALCULADOS.
  const std::string multiplo =
      "case when exists (select 1 from MULTIPLOVINCULOFUNC MV where MV.CODIGOEMPRESA = X.CODIGOEMPRESA and "
      "MV.CODIGOFUNCCONTR = X.CODIGOFUNCCONTR) then 1 else 0 end";
  // The window counts cannot be filtered in the query that makes them, hence the outer select.
  // They are taken after the inner where, so a contract neither in the run nor active adds nothing
  // to CONTRATOS. The order by company, CPF and contract is what the grouping loop relies on.
  auto ds = pl::ExecutarSQL(
      "select X.CODIGOEMPRESA, X.CPFFUNC, X.CODIGOFUNCCONTR, X.NOMEFUNC, X.NOCALCULO, X.ATIVO, " + multiplo +
      " from (" + contratos + ") X where X.CONTRATOS > 1 and X.CALCULADOS > 0 order by 1, 2, 3");
  std::vector<TCpfSemVinculo> r;
  std::vector<std::pair<TCpfSemVinculo, std::vector<TContratoDoCpf>>> grupos;
  for (ds->First(); !ds->Eof(); ds->Next()) {
    const int empresa = ds->Fields(0)->AsInteger();
    const std::string cpf = pl::Trim(ds->Fields(1)->AsString());
    // A new group opens when the company or the CPF differs from the last group's. Without the
    // query's order the same CPF would be split into several groups and its pairs missed.
    if (grupos.empty() || grupos.back().first.Empresa != empresa || grupos.back().first.Cpf != cpf)
      grupos.push_back({{empresa, cpf, {}}, {}});
    grupos.back().second.push_back({ds->Fields(2)->AsInteger(), pl::Trim(ds->Fields(3)->AsString()),
                                    ds->Fields(4)->AsInteger() == 1, ds->Fields(5)->AsInteger() == 1,
                                    ds->Fields(6)->AsInteger() == 1});
  }
  // Leaves before the links are read, which nothing would use.
  if (grupos.empty()) return r;
  // The other-contract rows between contracts of one company, either way.
  std::map<int, std::set<std::pair<int, int>>> ligados;
  // Both ends must be in the same company; a link to a contract in another company says nothing
  // about a pair looked at here.
  const std::string outros =
      "select O.CODIGOEMPRESA, O.CODIGOFUNCCONTR, O.CODIGOFUNCCONTROUTRO from FUNCOUTROCONTR O where "
      "O.CODIGOEMPRESAOUTRO = O.CODIGOEMPRESA and O.CODIGOEMPRESA in (";
  auto o = pl::ExecutarSQL(outros + lista + ")");
  for (o->First(); !o->Eof(); o->Next()) {
    // A row that does not give the other contract's code links nothing.
    if (o->Fields(2)->IsNull()) continue;
    const int a = o->Fields(1)->AsInteger(), b = o->Fields(2)->AsInteger();
    // The lower code goes first, so rows 5-9 and 9-5 become one entry of the set.
    // ContratosSemVinculo counts an entry once for each side, and two entries would make one link
    // look like two.
    ligados[o->Fields(0)->AsInteger()].insert({std::min(a, b), std::max(a, b)});
  }
  for (auto& [grupo, doCpf] : grupos) {
    // The index creates an empty set for a company without links, in which case each contract with
    // a partner is named.
    grupo.Contratos = ContratosSemVinculo(doCpf, ligados[grupo.Empresa]);
    // The group is moved out; the local list is not read again after this loop.
    if (!grupo.Contratos.empty()) r.push_back(std::move(grupo));
  }
  return r;
}

void AvisarCpfComContratosSemVinculo(TmoxOCalculo& calculo) {
  // This notice does not stop the run: it tells the office that the contracts were taxed apart and
  // leaves the decision to it. A run without a database connection, or of a kind left out below,
  // passes without the queries.
  TCalculoContainer& c = calculo.Container();
  // Provisions and the advances (of the salary, of the 13th) withhold no tax.
  if (c.FCalculandoProvisao || c.FCodigoTipoCalc == tncfAdiantSal || c.FCodigoTipoCalc == tncfDecTerAdiant ||
      pl::nDMConexao() == nullptr)
    return;
  pl::TnAviso& aviso = *c.FGerenteAviso;
  for (const TCpfSemVinculo& v : CpfsComContratosSemVinculo(c, calculo.IdCalculo())) {
    std::string lista;
    std::size_t n = 0;
    for (const auto& [contrato, nome] : v.Contratos) {
      // n is already the position of the current contract when the separator is chosen, so " e "
      // comes before the last one. With three contracts the text reads "1 (A), 2 (B) e 3 (C)".
      if (n++ > 0) lista += n == v.Contratos.size() ? " e " : ", ";
      lista += std::to_string(contrato) + " (" + nome + ")";
    }
    const std::string texto =
        "Os contratos " + lista + " da empresa " + std::to_string(v.Empresa) + " são do mesmo CPF, " +
        pl::FormatarInscrFederal(0, v.Cpf, false) +
        ", e não têm registro de outro contrato nem de múltiplos vínculos entre eles: o "
        "INSS (faixas e teto) e o IRRF de cada um foram calculados à parte. Se são "
        "vínculos da mesma pessoa, registre-os e calcule de novo.";
    aviso.AddTituloMensagem("Contratos de um mesmo CPF", pl::ntMsgConfirmacao);
    // begin() needs at least one contract in the map, which holds because groups left without
    // contracts are not returned.
    aviso.AddAviso(texto, v.Empresa, v.Contratos.begin()->first);
    calculo.AtualizarEtapaCalcAutoComAdvertencia(v.Empresa, texto);
  }
}

// Whether the run's kind has an event of its own in the event register (a
// run without the register's cursors, as the checks of the classes, has).
bool TipoTemEventos(TCalculoContainer& c, int tipo) {
  pl::TnClientDataSet* tipos = c.FcurEventoTipoCalc.get();
  // Without the cursor the question cannot be answered, and true keeps ValidarDados from refusing
  // the run for that reason.
  if (tipos == nullptr || !tipos->Active()) return true;
  // The walk runs on a clone, so the row on which the container's own cursor stands does not
  // change.
  auto copia = pl::CloneCDS(*tipos, true);
  for (copia->First(); !copia->Eof(); copia->Next())
    if (copia->Fields(1)->AsInteger() == tipo) return true;
  return false;
}

}  // namespace

// ---- Run-level checks -----------------------------------------------------------------------

bool TmoxOCalculo::ValidarDados() {
  // The checks report in different ways. Most refusals are exceptions; VerificarLimiteUsuario can
  // answer false, which is passed on; VerificarDebitoFolha sets FAbortarCalculo and lets the rest
  // go on. A true result therefore does not by itself mean that the calculation may proceed: the
  // flag has to be looked at too.
  TCalculoContainer& c = *FContainer;
  const int tipo = c.FCodigoTipoCalc;
  pl::TnAviso& aviso = *c.FGerenteAviso;

  // Before anything is removed or recorded. Provisions are left out: they
  // record no tax of the employee.
  if (!c.FCalculandoProvisao && pl::nDMConexao() != nullptr) ValidarTabelasImpostos(c);

  // Left out when the run has a tax filter option and for provisions. It may walk FcurFuncionario
  // and then leaves it on the first row.
  if (c.FOpcoesFiltroImpostos <= 0 && !c.FCalculandoProvisao) VerificarDebitoFolha();

  // A kind with no event of its own calculates nothing (receipts of 0,00,
  // a complement that records nothing): refused before anything is
  // removed or recorded, never said concluded.
  if (c.FOpcoesFiltroImpostos <= 0 && c.FSimulado == tsNenhum && !TipoTemEventos(c, tipo))
    throw pl::Exception("O tipo de cálculo " + std::to_string(tipo) +
                        " não tem eventos (EVENTOTIPOCALC): o cálculo não teria o que calcular. Grave os eventos do "
                        "tipo e calcule de novo; nada foi calculado.");

  // Automatic events the kind needs.
  struct Estrutura {
    const char* codigo;
    const char* descricao;
  };
  // Stays empty for the kinds not named below, so the search finds nothing missing and nothing is
  // raised for them.
  std::vector<Estrutura> estruturas;
  if (tipo == tncfFolhaApurDifSalRascunhoCalc || tipo == tncfFolhaDissidioColet || tipo == tncfFolhaCompl)
    estruturas = {{"98.01.17", "FGTS S/13o Salário Complementar Ano Anterior"},
                  {"04.03.01.04", "13o Salário Complementar Ano Anterior"},
                  {"04.03.02.04", "13o Salário Complementar a devolver Ano Anterior"}};
  else if (tipo == tncfRescisaoCompl)
    estruturas = {{"01.01.16.06", "Valor Líquido Negativo na Rescisão Complementar"}};
  // The missing structures are gathered before anything is raised, so the user gets the whole list
  // in one message rather than one per attempt.
  std::string faltando;
  for (const auto& e : estruturas)
    if (!Localizar(c.FCloneCurEventoEstrut.get(), "CODIGOESTRUT", pl::Variant(std::string(e.codigo))))
      faltando += std::string("\r\nNão foi criado evento para a estrutura: ") + e.codigo + " - " +
                  e.descricao + "\r\n";
  if (!faltando.empty()) throw pl::Exception(faltando);

  // Raises when a branch of the run has no configuration, so the checks that follow are not
  // reached in that case.
  VerificarCfgEstabMox();
  VerificarEmpComCalcCompetPosterior();
  // False comes back in an automatic calculation, where the reason has already been recorded; an
  // interactive run gets an exception instead.
  if (!VerificarLimiteUsuario()) return false;

  if (c.curReciboFerias) c.curReciboFerias->First();
  // A collective vacation has nothing to work from without receipts; a cursor that does not exist
  // counts the same as an empty one.
  if (tipo == tncfFeriasColet && (!c.curReciboFerias || c.curReciboFerias->IsEmpty())) {
    // The notices gathered so far are dropped before the exception, which is then what the user is
    // left with.
    aviso.LimparTodosOsAvisos();
    throw pl::Exception("Nenhum Recibo de Férias encontrado!");
  }

  // From here to the end the checks record notices, errors and step marks, but do not refuse the
  // run themselves or change the result.
  ValidarAfastamentos();
  ValidarArredondamento();

  ValidarIntermitenteSemRecibo();
  ValidarRotinasProfessorBaixaManualEmferias();
  ValidarHistoricoSalarioMaiorAnt();
  AvisarCpfComContratosSemVinculo(*this);
  return true;
}

// Leaves without end date sent, maternity leaves without birth date and the
// situations of the 2020 law still in use.
void TmoxOCalculo::ValidarAfastamentos() {
  // The three tests are independent, so one leave can produce up to three notices. Provisions are
  // left out.
  TCalculoContainer& c = *FContainer;
  pl::TnAviso& aviso = *c.FGerenteAviso;
  if (c.FCalculandoProvisao || !Tem(c.FcurAfastamento)) return;
  pl::TnClientDataSet& a = *c.FcurAfastamento;
  for (a.First(); !a.Eof(); a.Next()) {
    const int empresa = Inteiro(a, "CODIGOEMPRESA"), contrato = Inteiro(a, "CODIGOFUNCCONTR");
    // The same text serves as title, notice and step mark, with the company and contract of the
    // row the loop stands on.
    auto avisar = [&](const std::string& texto) {
      aviso.AddTituloMensagem(texto, pl::ntMsgConfirmacao);
      aviso.AddAviso(texto, empresa, contrato);
      AtualizarEtapaCalcAutoComAdvertencia(empresa, texto);
    };
    // Read before the null test, but used only once the field is known to be filled.
    const pl::TDateTime prev = a.FieldByName("DATAPREVTERMINO")->AsDateTime();
    // The month of the expected end has begun by the competence. For competence 01/05, an expected
    // end on 20/05 becomes 01/05 and counts, while one on 03/06 becomes 01/06 and does not. Months
    // already past count as well.
    if (!a.FieldByName("DATAPREVTERMINO")->IsNull() && pl::StartOfTheMonth(prev) <= c.FCompet &&
        a.FieldByName("ENVIARDATATERMINOESOCIAL")->AsInteger() == 2)
      avisar("Funcionários com Afastamento na competência sem Data do Término preenchida, favor verificar.");
    // An open leave has no end: it never covers the competence here.
    const pl::TDateTime termino = a.FieldByName("DATATERMINO")->IsNull()
                                      ? 0
                                      : pl::EndOfTheMonth(a.FieldByName("DATATERMINO")->AsDateTime());
    // The leave is widened to whole months before the comparison: one from 20/03 to 05/04 covers
    // both competence 01/03 and competence 01/04.
    const bool cobre =
        c.FCompet >= pl::StartOfTheMonth(a.FieldByName("DATAAFAST")->AsDateTime()) && c.FCompet <= termino;
    // Compared as text, so the leading zero of "06" matters.
    const std::string tipoSit = a.FieldByName("TIPOSIT")->AsString();
    if ((tipoSit == "06" || tipoSit == "14") && cobre && a.FieldByName("DATAPARTO")->IsNull())
      avisar(
          "Funcionários em Afastamento de Licença Maternidade, Data do Parto não preenchida, favor "
          "verificar.");
    // The competence must be July 2020 or later, after the end of validity the message gives;
    // earlier competences may still carry these situations without a notice.
    if (c.FCompet >= pl::EncodeDate(2020, 7, 1) && cobre && (tipoSit == "47" || tipoSit == "48"))
      avisar(
          "Existem trabalhadores afastados com situação relacionada ao Art. 5º da Lei 13.982/2020. A "
          "utilização desta situação encerrou sua vigência em 30/06/2020. Revise.");
  }
}

// Intermittent workers of a monthly run with a convocation and no receipt.
void TmoxOCalculo::ValidarIntermitenteSemRecibo() {
  TCalculoContainer& c = *FContainer;
  pl::TnAviso& aviso = *c.FGerenteAviso;
  // Other kinds of run are not checked, nor is a run without an employee cursor.
  if (c.FCodigoTipoCalc != tncfNormal || !Tem(c.FcurFuncionario)) return;
  pl::TnClientDataSet& f = *c.FcurFuncionario;
  // FcurFuncionario is shared with the rest of the run, so its row is remembered here and restored
  // after the walk.
  const pl::TBookmark marca = f.GetBookmark();
  for (f.First(); !f.Eof(); f.Next()) {
    if (Inteiro(f, "CATEGESOCIAL") != 111) continue;
    const pl::Variant chave = pl::VarArrayOf({Inteiro(f, "CODIGOEMPRESA"), Inteiro(f, "CODIGOFUNCCONTR")});
    // Both halves are needed: a worker without a convocation has no receipt to miss. The search
    // uses company and contract alone, so one receipt in the cursor is enough, whatever the number
    // of convocations.
    if (Localizar(c.FcurConvocacaoIntermitente.get(), "CODIGOEMPRESA;CODIGOFUNCCONTR", chave) &&
        !Localizar(c.FcurReciboIntermitente.get(), "CODIGOEMPRESA;CODIGOFUNCCONTR", chave)) {
      const std::string texto = "Funcionários Intermitente, com convocação e sem recibo, favor verificar.";
      aviso.AddTituloMensagem(texto, pl::ntMsgConfirmacao);
      aviso.AddErro(texto, Inteiro(f, "CODIGOEMPRESA"), Inteiro(f, "CODIGOFUNCCONTR"));
      AtualizarEtapaCalcAutoComErro(Inteiro(f, "CODIGOEMPRESA"), texto);
    }
  }
  // Tested first because a bookmark taken on an empty cursor may point to no row.
  if (f.BookmarkValid(marca)) f.GotoBookmark(marca);
}

void TmoxOCalculo::ValidarRotinasProfessorBaixaManualEmferias() {
  TCalculoContainer& c = *FContainer;
  // Applies to individual and collective vacation runs; the others leave at once.
  if (c.FCodigoTipoCalc != tncfFerias && c.FCodigoTipoCalc != tncfFeriasColet) return;
  if (!Tem(c.FcurFuncContratoProfBaixaManual) || c.FGerenteAviso == nullptr) return;
  pl::TnClientDataSet& b = *c.FcurFuncContratoProfBaixaManual;
  const std::string titulo = "Professor com Baixa Manual de Aula no Período de Férias, Favor verificar.";
  const pl::TBookmark marca = b.GetBookmark();
  for (b.First(); !b.Eof(); b.Next()) {
    const pl::TField* data = b.FieldByName("DATAFINAL");
    // A class without a final date cannot be placed in the vacation period.
    if (data->IsNull()) continue;
    const pl::TDateTime d = pl::DateOf(data->AsDateTime());
    // Both ends count, and the time of day is dropped on each side: in a period ending 30/07, a
    // final date of 30/07 at 18:00 still falls inside.
    if (d < pl::DateOf(c.FDataInicial) || d > pl::DateOf(c.FDataFinal)) continue;
    const int empresa = Inteiro(b, "CODIGOEMPRESA");
    c.FGerenteAviso->AddTituloMensagem(titulo, pl::ntMsgConfirmacao);
    c.FGerenteAviso->AddErro("Código da Aula: " + std::to_string(Inteiro(b, "CODIGOPROFTIPOAULA")), empresa,
                             Inteiro(b, "CODIGOFUNCCONTR"));
    // Marks the notice list as holding errors, besides the entry itself.
    c.FGerenteAviso->FTemErros = true;
    AtualizarEtapaCalcAutoComErro(empresa, titulo);
  }
  if (b.BookmarkValid(marca)) b.GotoBookmark(marca);
}

void TmoxOCalculo::VerificarDebitoFolha() {
  // Refuses to recalculate employees whose receipts are already settled or have a protocol. It
  // does so with a warning and a flag, not an exception, so the caller carries on until the flag
  // is read.
  TCalculoContainer& c = *FContainer;
  if (!Tem(c.FcurCfgEmpresaMox) || c.FcurCfgEmpresaMox->IsEmpty()) return;
  // The switch is read from the row the configuration cursor stands on, without a search by
  // company, so with several companies that one row decides for the run.
  if (!c.FcurCfgEmpresaMox->FieldByName("GERARDEBITOFOLHACTR")->AsBoolean()) return;
  // Simulations are exempt, except the intermittent kind, which is checked like a real run.
  if (c.FSimulado != tsNenhum && c.FSimulado != tsIntermitente) return;
  // Called after the early exits, so a run that needs no check does not pay for it, and before the
  // search in FcurDebitoFolha below.
  SQLDebitoFolha();
  const bool multiEmpresa = !EhUmaEmpresa(c.FEmpresas);
  std::string lista;
  int empresaAnterior = -1;
  pl::TnClientDataSet& f = *c.FcurFuncionario;
  for (f.First(); !f.Eof(); f.Next()) {
    const int empresa = Inteiro(f, "CODIGOEMPRESA"), contrato = Inteiro(f, "CODIGOFUNCCONTR");
    if (!Localizar(c.FcurDebitoFolha.get(), "CODIGOEMPRESA;CODIGOFUNCCONTR",
                   pl::VarArrayOf({empresa, contrato})))
      continue;
    // A heading is written when the company changes, so employees of one company have to come
    // together in the cursor. For several companies the text becomes "Empresa: 1 [10, 11]", then
    // on a new line "Empresa: 2 [7]"; for a single one it is "Funcionários: [10, 11]".
    if (empresa != empresaAnterior) {
      if (multiEmpresa)
        lista += (lista.empty() ? "" : "]\r\n") + std::string("Empresa: ") + std::to_string(empresa) + " [";
      else
        lista = "Funcionários: [";
      empresaAnterior = empresa;
    } else {
      lista += ", ";
    }
    lista += std::to_string(contrato);
  }
  // The walk ends past the last row, so the cursor is put back on the first one, also when nothing
  // was found.
  f.First();
  if (lista.empty()) return;
  lista += "]";
  // The wording follows the number of employees selected, not the number found. With a single one
  // the list of contracts is left out, as it would add nothing.
  const std::string msg =
      f.RecordCount() <= 1
          ? "Funcionário possui recibo já baixado ou com Protocolo. \r\nNão é possível recalcular."
          : "Funcionários da seleção possuem recibos já baixados ou com Protocolo. \r\nNão é "
            "possível recalcular.\r\n" +
                lista;
  pl::nMessageDlg(msg, pl::mtWarning, {"OK"});
  FAbortarCalculo = true;
}

void TmoxOCalculo::VerificarCfgEstabMox() {
  TCalculoContainer& c = *FContainer;
  // Two steps: one now and one at the end, so the second is reached only when the configuration of
  // all the branches was found.
  FProgresso->ConfigurarProgressoParcial(2, "Verificando configuração da empresa");
  FProgresso->IncProgressoParcial();
  // The latest location of each contract of the run, looked up per contract
  // rather than grouped over every contract of the database.
  const std::string locais =
      "from CLCFOLHA TMP join FuncLocal FL  on FL.CodigoEmpresa = TMP.CodigoEmpresa and FL.CodigoFuncContr = "
      "TMP.CodigoFuncContr where TMP.IDCalculo = %0:d  %1:S and FL.DataTransf = (select max(FuL.DataTransf) from "
      "FuncLocal FuL where FuL.CodigoEmpresa = FL.CodigoEmpresa and FuL.CodigoFuncContr = FL.CodigoFuncContr and "
      "FuL.DataTransf <= " +
      pl::DataParaSQL(c.FDataInicial) + ")";
  // Grouped, so a branch shared by many employees comes back once and a missing configuration is
  // reported once. %0:d and %1:S are still open here; they stand for the calculation id and the
  // employee filter.
  const std::string sql = "select TMP.CodigoEmpresa, FL.CodigoEstab " + locais + "  group by TMP.CodigoEmpresa, FL.CodigoEstab";
  // In a provision group on Firebird: the branches of the group's contracts,
  // of the run's reading (grouping sorts there, so the group's pairs keep
  // their order among the run's).
  if (TnLeituraGruposProvisao* leitura = TnLeituraGruposProvisao::Ativa(*this);
      leitura != nullptr && pl::nDMConexao() != nullptr && pl::nDMConexao()->PegarTipoCon() == pl::TTipoCon::FireBird) {
    // Fills the placeholders with the calculation id and the employee filter, because the group
    // reading is given finished statements.
    auto texto = [&](const std::string& s) { return pl::Format(s, {FIDCalculo, PegarFiltroFuncionarios()}); };
    leitura->Vincular(texto(sql), "CODIGOEMPRESA;CODIGOESTAB",
                      {{texto("select TMP.CodigoEmpresa, TMP.CodigoFuncContr, FL.CodigoEstab " + locais), "",
                        "CODIGOEMPRESA;CODIGOESTAB"}});
  }
  // The setting outlives this method, so its value is kept and put back on both ways out. Without
  // the catch, a failed query would leave conversion switched on for the statements that follow.
  const bool converter = pl::PodeOnSQLConverte();
  pl::SetPodeOnSQLConverte(true);
  std::unique_ptr<pl::TnClientDataSet> ds;
  try {
    ds = ExecutarSQLTemp(sql, "FuncLocal", pl::Variant(), true, false, {});
  } catch (...) {
    pl::SetPodeOnSQLConverte(converter);
    throw;
  }
  pl::SetPodeOnSQLConverte(converter);
  bool faltou = false;
  for (ds->First(); !ds->Eof(); ds->Next()) {
    const int empresa = ds->Fields(0)->AsInteger(), estab = ds->Fields(1)->AsInteger();
    // A branch with its configuration needs nothing more; the loop is after the ones without.
    if (Localizar(c.FcurCfgEstabMox.get(), "CODIGOEMPRESA;CODIGOESTAB", pl::VarArrayOf({empresa, estab})))
      continue;
    const std::string texto = "Configuração de Filial não encontrada";
    c.FGerenteAviso->AddTituloMensagem(texto, pl::ntMsgConfirmacao);
    c.FGerenteAviso->Add(pl::ntMsgErro, texto, empresa, estab, 0);
    c.FGerenteAviso->FTemErros = true;
    AtualizarEtapaCalcAutoComErro(empresa, texto);
    faltou = true;
  }
  ds.reset();
  // Raised after the loop, so the notices already name each branch without configuration and not
  // just the first.
  if (faltou) throw pl::Exception("Inconsistência nas Configurações da Filial. Verifique");
  FProgresso->IncProgressoParcial();
}

bool TmoxOCalculo::VerificarLimiteUsuario() {
  TCalculoContainer& c = *FContainer;
  // Without the configuration cursor there is no company to check, and the run is let through.
  if (!Tem(c.FcurCfgEmpresaMox)) return true;
  pl::TnClientDataSet& cfg = *c.FcurCfgEmpresaMox;
  int anterior = -1;
  for (cfg.First(); !cfg.Eof(); cfg.Next()) {
    const int empresa = Inteiro(cfg, "CODIGOEMPRESA");
    // Skips further rows of the company just checked. This compares neighbours only, so a company
    // whose rows are scattered would be checked again.
    if (empresa == anterior) continue;
    anterior = empresa;
    try {
      // Here a row that is found is the problem: a company present in curOpcao is refused, and
      // whether DATAOPCAO is empty merely selects the wording.
      if (Localizar(curOpcao.get(), "CODIGOEMPRESA", pl::Variant(empresa))) {
        const std::string msg =
            curOpcao->FieldByName("DATAOPCAO")->IsNull()
                ? "É necessário configurar o Porte da empresa e Regime de apuração do super simples."
                : "Configuração do Porte da empresa e Regime apuração do super simples é superior a data "
                  "inicial "
                  "do cálculo.";
        // With a user present the message is raised, and the handler below adds the company to it.
        // The automatic calculation records it and returns false, without looking at the companies
        // that remain.
        if (!pl::EhCalcAutoFolha()) throw pl::Exception(msg);
        c.FGerenteAviso->AddErro(msg);
        AtualizarEtapaCalcAutoComErro(empresa, msg);
        return false;
      }
      // Takes the company from the row cfg stands on, so nothing before this call may move that
      // cursor.
      ValidarAcaoUsuarioFolhaPgto();
    } catch (const pl::Exception& e) {
      // Puts the company in front of the message, for this method's own refusal as well as for one
      // raised by the user check; otherwise a run over several companies would not say which one
      // failed.
      throw pl::Exception("Empresa: " + std::to_string(empresa) + "\r\n\r\n" + e.Message());
    }
  }
  return true;
}

void TmoxOCalculo::ValidarAcaoUsuarioFolhaPgto() {
  // Picks the dates and the action number for the user check by kind of run. All three variants
  // read the company from the current row of FcurCfgEmpresaMox, which VerificarLimiteUsuario
  // positions.
  const int tipo = FContainer->FCodigoTipoCalc;
  if (tipo == tncfFolhaApurDifSalRascunhoCalc || tipo == tncfFolhaDissidioColet || tipo == tncfFolhaCompl ||
      tipo == tncfFolhaComplAgrup)
    ValidarAcaoUsuarioFolhaPgtoCalculoComplementar();
  else if (tipo == tncfProvisaoDecTer || tipo == tncfProvisaoFerias || tipo == tncfProvisaoFeriasEmDias)
    ValidarAcaoUsuarioFolhaPgtoCalculoProvisao();
  else
    ValidarAcaoUsuarioFolhaPgtoCalculo();
}

void TmoxOCalculo::ValidarAcaoUsuarioFolhaPgtoCalculo() {
  // Ordinary runs are checked against the competence, passed as both ends of the period.
  const TCalculoContainer& c = *FContainer;
  pl::ControleUsuario()->ValidarAcaoUsuarioMox(Inteiro(*c.FcurCfgEmpresaMox, "CODIGOEMPRESA"), 0, c.FCompet,
                                               c.FCompet);
}

void TmoxOCalculo::ValidarAcaoUsuarioFolhaPgtoCalculoComplementar() {
  // Complementary runs are checked against the payment date instead of the competence.
  const TCalculoContainer& c = *FContainer;
  pl::ControleUsuario()->ValidarAcaoUsuarioMox(Inteiro(*c.FcurCfgEmpresaMox, "CODIGOEMPRESA"), 0, c.FDataPgto,
                                               c.FDataPgto);
}

void TmoxOCalculo::ValidarAcaoUsuarioFolhaPgtoCalculoProvisao() {
  // Provisions use the competence, like ordinary runs, but pass 2 where those pass 0.
  const TCalculoContainer& c = *FContainer;
  pl::ControleUsuario()->ValidarAcaoUsuarioMox(Inteiro(*c.FcurCfgEmpresaMox, "CODIGOEMPRESA"), 2, c.FCompet,
                                               c.FCompet);
}

void TmoxOCalculo::ValidarArredondamento() {
  TCalculoContainer& c = *FContainer;
  if (c.FCalculandoProvisao || !Tem(c.FcurCfgEmpresaMox)) return;
  pl::TnClientDataSet& cfg = *c.FcurCfgEmpresaMox;
  for (cfg.First(); !cfg.Eof(); cfg.Next()) {
    const double valor = cfg.FieldByName("VALORARRED")->AsFloat();
    // Both limits are allowed: 0, 0.50 and 0.99 pass, while 1.00 and -0.01 bring the notice. The
    // run goes on with the value as configured.
    if (valor >= 0 && valor <= 0.99) continue;
    const int empresa = Inteiro(cfg, "CODIGOEMPRESA");
    c.FGerenteAviso->AddTituloMensagem(kMsgArredondamento, pl::ntMsgConfirmacao);
    c.FGerenteAviso->AddAviso(kMsgArredondamento, empresa);
    AtualizarEtapaCalcAutoComAdvertencia(empresa, kMsgArredondamento);
  }
  // Put back on the first row because other methods, such as VerificaCalculoRefeicao, read the
  // current row of this cursor without searching for one.
  cfg.First();
}

void TmoxOCalculo::ValidarHistoricoSalarioMaiorAnt() {
  TCalculoContainer& c = *FContainer;
  if (c.FCalculandoProvisao || !Tem(c.FcurFuncSalarioValidacao)) return;
  const int tipo = c.FCodigoTipoCalc;
  pl::TnClientDataSet& s = *c.FcurFuncSalarioValidacao;
  // Nothing is compared here: each row in the cursor is reported as it comes, so what counts as a
  // lower salary is settled by whatever fills FcurFuncSalarioValidacao.
  for (s.First(); !s.Eof(); s.Next()) {
    const std::string detalhe = " Valor Salário Ant.: R$ " +
                                pl::FormatFloat("#,##0.00", s.FieldByName("VALORSALANTERIOR")->AsFloat()) +
                                " Valor Salário Utilizado: R$ " +
                                pl::FormatFloat("#,##0.00", s.FieldByName("VALORSALATUAL")->AsFloat());
    // The dialog is for a real vacation or termination with a user at the screen, and it appears
    // once per row. Simulations, cloud and automatic runs and the other kinds go straight to the
    // records below, which are made in either case.
    if ((tipo == tncfFerias || tipo == tncfRescisao) && c.FSimulado == tsNenhum && !FEhSimulacaoCalc &&
        !pl::EhCloud() && !pl::EhCalcAutoFolha())
      pl::nMessageDlg(
          std::string("  *** ATENÇÃO ***\r\n\r\n").append(kMsgSalarioMenor) +
              "\r\n\r\nO sistema utiliza a maior sequência da Data de Alteração. \r\nCaso exista "
              "histórico de dissídio, com efeito retroativo, \r\no histórico, com valor superior ao "
              "histórico já atualizado \r\npelo dissídio/convenção, precisará ser  incluído em uma "
              "\r\nnova sequência, informando como data de efeito a data \r\ndeste histórico de maior "
              "valor.\r\n\r\n" +
              detalhe,
          pl::mtWarning, {"OK"});
    const int empresa = Inteiro(s, "CODIGOEMPRESA");
    c.FGerenteAviso->AddTituloMensagem(kMsgSalarioMenor, pl::ntMsgConfirmacao);
    c.FGerenteAviso->AddInconsistencia(detalhe, empresa, Inteiro(s, "CODIGOFUNCCONTR"));
    AtualizarEtapaCalcAutoComAdvertencia(empresa, kMsgSalarioMenor);
  }
}

// ---- Per-company and per-employee checks ------------------------------------------------------

void TmoxOCalculo::ValidarConfiguracaoAnuidadeEmpresa() {
  TCalculoContainer& c = *FContainer;
  // Other values of the annuity setting need no table, so the check ends here for them.
  if (c.SistemaAnuidadeEmpresa(c.FCodigoEmpresa) != 1) return;
  // A missing, closed or empty table all count as no annuity informed.
  if (c.curTabelaAnuidade && c.curTabelaAnuidade->Active() && !c.curTabelaAnuidade->IsEmpty()) return;
  const std::string texto =
      "Na configuração da empresa existe configuração para anuidade porém não existe anuidade informada para "
      "a "
      "mesma. Favor verificar e ajustar";
  c.FGerenteAviso->AddTituloMensagem(texto, pl::ntMsgConfirmacao);
  c.FGerenteAviso->AddAviso(texto, c.FCodigoEmpresa);
  AtualizarEtapaCalcAutoComAdvertencia(c.FCodigoEmpresa, texto);
}

void TmoxOCalculo::ValidarContratoVerdeAmareloTemDireitoAvo13EFerias() {
  // Works on the row FcurFuncionario stands on, so the employee walk must have positioned it
  // before the call.
  TCalculoContainer& c = *FContainer;
  TnValidacoesContratoVerdeAmarelo v;
  v.FAntecipDecimoTerceiroeFerias =
      c.FcurFuncionario->FieldByName("ANTECIPDECIMOTERCEIROEFERIAS")->AsString();
  v.FCategESocial = c.FcurFuncionario->FieldByName("CATEGESOCIAL")->AsInteger();
  // Assigned on each call, false included, so the answer for the previous employee does not carry
  // over to the next.
  c.FTemDireitoAvoVerdeAmarelo = v.Antecipa13FeriasEEhContratoVerdeAmarelo();
  // The vacation right follows the same flag and categories as the 13th salary, so the two have
  // one value here.
  c.FTemDireitoAvoVerdeAmareloFerias = c.FTemDireitoAvoVerdeAmarelo;
}

std::string TmoxOCalculo::MensagemConfiguracaoIncompletaParcelamento() {
  // The "%s" is returned unfilled, for the caller to replace with the reason. The period and
  // company come from the current row of FcurPeriodoCalculo.
  const pl::TnClientDataSet& p = *FContainer->FcurPeriodoCalculo;
  return "Configuração de Pagamento Parcial do período de cálculo incompleta.\r\n%s\r\nAltere a configuração "
         "de "
         "Pagamento Parcial no período de cálculo:\r\nPeríodo de Cálculo: " +
         p.FieldByName("CODIGOPERCALCULO")->AsString() +
         "\r\nEmpresa: " + p.FieldByName("CODIGOEMPRESA")->AsString();
}

void TmoxOCalculo::VerificarParcelamentoPeriodoCalculo() {
  TCalculoContainer& c = *FContainer;
  pl::TnClientDataSet& p = *c.FcurPeriodoCalculo;
  // Periods not marked for partial payment have nothing to check; blank or non-numeric text counts
  // as not marked.
  if (TextoParaInteiro(p.FieldByName("POSSUIPARCELAMENTO")->AsString()) != 1) return;
  const int empresa = Inteiro(p, "CODIGOEMPRESA"), periodo = Inteiro(p, "CODIGOPERCALCULO");
  // A period that is marked but has no partial-payment rows is let through; the check for events
  // applies once such rows exist.
  if (!Localizar(c.FcurPeriodoCalculoParc.get(), "CODIGOEMPRESA;CODIGOPERCALCULO",
                 pl::VarArrayOf({empresa, periodo})))
    return;
  const std::string resposta =
      ValidarParcelamentoPeriodoCalculo(c.FcurPeriodoCalculoParcEvento.get(), empresa, periodo);
  if (resposta.empty()) return;
  std::string msg = MensagemConfiguracaoIncompletaParcelamento();
  // Relies on "%s" being in the template: without it find gives npos and replace raises
  // std::out_of_range instead of the intended message.
  msg.replace(msg.find("%s"), 2, resposta);
  throw pl::Exception(msg);
}

void TmoxOCalculo::ListarCadastrosPreLiminar() {
  TCalculoContainer& c = *FContainer;
  if (!Tem(c.FcurCadastrosPreLiminar)) return;
  pl::TnClientDataSet& p = *c.FcurCadastrosPreLiminar;
  // Goes to the company's first row; the loop then runs until the company changes, so the cursor
  // must keep the rows of one company together.
  if (!p.Locate("CODIGOEMPRESA", pl::Variant(c.FCodigoEmpresa))) return;
  for (; !p.Eof() && Inteiro(p, "CODIGOEMPRESA") == c.FCodigoEmpresa; p.Next()) {
    const std::string cpf = p.FieldByName("CPFFUNC")->AsString();
    // Without a CPF the entry could not be identified in the notice, so it is passed over.
    if (cpf.empty()) continue;
    const std::string titulo = "Cadastro Preliminar não vinculado";
    c.FGerenteAviso->AddTituloMensagem(titulo, pl::ntMsgConfirmacao);
    c.FGerenteAviso->AddAviso(cpf + ": " + p.FieldByName("NOMEFUNC")->AsString());
    AtualizarEtapaCalcAutoComAdvertencia(c.FCodigoEmpresa, titulo);
  }
}

void TmoxOCalculo::ConfirmarCalculoPeloDissidio() {
  const TCalculoContainer& c = *FContainer;
  std::string texto =
      "ATENÇÃO \r\nOs valores calculados poderão sofrer alterações.\r\n\r\nEmpresa: " + c.FEmpresas + "\r\n";
  // The period line appears only when a calculation period was chosen.
  if (c.FCodigoPerCalc > 0) texto += "Periodo de Cálculo: " + std::to_string(c.FCodigoPerCalc) + "\r\n";
  texto += "Competência: " + pl::FormatDateTime("dd/mm/yyyy", pl::StartOfTheMonth(c.FCompet)) +
           "\r\n\r\nEstá certo de que deseja efetuar o recálculo?";
  // The answer is the index of the button: 0 is "Sim", and anything else aborts the calculation.
  // The reminder that follows is shown only after a yes.
  if (pl::nMessageDlg(texto, pl::mtConfirmation, {"Sim", "Não"}, 1, 1) != 0) pl::Abort();
  pl::nMessageDlg(
      "Efetue a conferência dos valores e reapure os impostos e declarações acessórias caso necessário!",
      pl::mtInformation, {"OK"});
}

void TmoxOCalculo::VerificaCalculoRefeicao() {
  TCalculoContainer& c = *FContainer;
  // The meal setting comes from the row the cursor stands on, not from a search for the current
  // company.
  if (!Tem(c.FcurCfgEmpresaMox) || c.FcurCfgEmpresaMox->IsEmpty() ||
      c.FcurCfgEmpresaMox->FieldByName("UTILREFEICAO")->AsInteger() != 4)
    return;
  const pl::Variant chave = pl::VarArrayOf({c.FCodigoEmpresa, c.FCodigoFuncContr});
  // The notice needs an employee who has a meal voucher schedule and no row of meal quantities.
  // Either a missing schedule or an existing quantity ends the check.
  if (!Localizar(c.FcurFuncEscalaValeRefeicao.get(), "CODIGOEMPRESA;CODIGOFUNCCONTR", chave) ||
      Localizar(c.FcurRefeicaoQtde.get(), "CODIGOEMPRESA;CODIGOFUNCCONTR", chave))
    return;
  const std::string texto = "Não existe \"Cálculo de Vale Refeição\" na competência posterior.";
  c.FGerenteAviso->AddTituloMensagem(texto, pl::ntMsgConfirmacao);
  c.FGerenteAviso->AddAviso(texto, c.FCodigoEmpresa, c.FCodigoFuncContr);
  AtualizarEtapaCalcAutoComAdvertencia(c.FCodigoEmpresa, texto);
}

void TmoxOCalculo::VerificarAvisoPrev() {
  TCalculoContainer& c = *FContainer;
  // Vacation receipts worked out inside a termination are left out of this check.
  if (c.FCalculandoReciboFeriasResc) return;
  if (!Localizar(c.FcurFuncAvPrevAPT.get(), "CODIGOEMPRESA;CODIGOFUNCCONTR",
                 pl::VarArrayOf({c.FCodigoEmpresa, c.FCodigoFuncContr})))
    return;
  // The date is read by position, as the fourth column. In a run ending 30/06, a date of 30/06 or
  // later ends the check and 29/06 goes on.
  if (c.FcurFuncAvPrevAPT->Fields(3)->AsDateTime() >= c.FDataFinal) return;
  // Asked of the database last, so the query runs only for contracts that passed the tests in
  // memory. A termination counts only when its type is 1; one of another type does not hold back
  // the notice.
  if (pl::nDMSQLDataSet().PegarTemRegistro(
          "RESCISAO", "CODIGOEMPRESA",
          "CODIGOEMPRESA = " + std::to_string(c.FCodigoEmpresa) +
              " and CODIGOFUNCCONTR = " + std::to_string(c.FCodigoFuncContr) + " and TipoRescisao = 1"))
    return;
  const std::string texto = c.FcurFuncionario->FieldByName("NOMEFUNC")->AsString() +
                            ", possui aviso prévio sem rescisão para este período.";
  c.FGerenteAviso->AddTituloMensagem(texto, pl::ntMsgConfirmacao);
  c.FGerenteAviso->AddAviso(texto, c.FCodigoEmpresa, c.FCodigoFuncContr);
  AtualizarEtapaCalcAutoComAdvertencia(c.FCodigoEmpresa, texto);
}

void TmoxOCalculo::VerificaEventoLancadoNaoCalc() {
  TCalculoContainer& c = *FContainer;
  // Only terminations and their complements have the entered events compared here.
  if (c.FCodigoTipoCalc != tncfRescisao && c.FCodigoTipoCalc != tncfRescisaoCompl) return;
  if (!Tem(c.curRescisaoMovim)) return;
  pl::TnClientDataSet& m = *c.curRescisaoMovim;
  // Finds the contract's first row; the loop walks on from it and needs the rows of a contract to
  // be contiguous.
  if (!m.Locate("CODIGOEMPRESA;CODIGOFUNCCONTR", pl::VarArrayOf({c.FCodigoEmpresa, c.FCodigoFuncContr})))
    return;
  // The contract's rows of other complement numbers (ordered among its own
  // by event) are passed over, not taken for the end of its rows.
  for (; !m.Eof() && Inteiro(m, "CODIGOEMPRESA") == c.FCodigoEmpresa &&
         Inteiro(m, "CODIGOFUNCCONTR") == c.FCodigoFuncContr;
       m.Next()) {
    // Entries belonging to another complement of the same termination are not compared with this
    // calculation.
    if (Inteiro(m, "COMPLEMENTAR") != c.FRescisaoComplementar) continue;
    const int evento = Inteiro(m, "CODIGOEVENTO");
    TDadosEvento* dados = nullptr;
    // An event passes when the calculation holds it and marks it to be recorded. One that was
    // worked out but is not to be recorded is reported just like one that is absent.
    if (c.GetEvento(evento, dados) && dados != nullptr && dados->Gravar) continue;
    // Stays empty when the event is not in the register clone; the notice then goes out with the
    // code alone.
    std::string descricao;
    if (Localizar(c.FCloneCurEvento.get(), "CODIGOEVENTO", pl::Variant(evento)))
      descricao = c.FCloneCurEvento->FieldByName("DESCREVENTO")->AsString();
    const std::string texto =
        "Evento lançado não presente no cálculo : " + std::to_string(evento) + " - " + descricao;
    c.FGerenteAviso->AddTituloMensagem(texto, pl::ntMsgConfirmacao);
    c.FGerenteAviso->AddAviso(texto, c.FCodigoEmpresa, c.FCodigoFuncContr);
    AtualizarEtapaCalcAutoComAdvertencia(c.FCodigoEmpresa, texto);
  }
}
