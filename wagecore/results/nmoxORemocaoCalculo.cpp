/*
 * Chooses the removal a run makes, lists the stored statements that clear a contract's earlier
 * payroll results, and runs them. PlanejarRemocaoRecalc walks the employee cursor, drops the
 * employees that keep their results and fills a TnPlanoRemocao, keyed by company and contract,
 * with what ComandosRemocaoRecalc returns. The plan can then run whole, for chosen contracts or
 * for a single one, or be probed first with counts. Statement values are copied from the container
 * while planning, so its company and period must be set before each employee's list is built. The
 * union contribution functions at the end work straight from the container, outside the plan.
 */
#include "wagecore/results/nmoxORemocaoCalculo.h"

#include <algorithm>

#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SqlFiltros.h"
#include "wagecore/calculation-input/CalculoContainer.h"

// The first rule that matches wins, so the order of the tests matters: a provision run of type 60
// gives Provisao, and a type 50 run with FRecalcular set gives FeriasNormal, not Recalc.
TnRemocao EscolherRemocao(const TCalculoContainer& c) {
  if (c.FSimulado == tsCalMen || c.FSimulado == tsCalXml || c.FOpcoesFiltroImpostos != 0) return TnRemocao::Nenhuma;
  const int tipo = c.FCodigoTipoCalc;
  if (c.FCalculandoProvisao) return TnRemocao::Provisao;
  if (c.FCalculandoResilicao) return TnRemocao::Resilicao;
  if (tipo == 50) return TnRemocao::FeriasNormal;
  if (tipo == 52) return TnRemocao::FeriasColet;
  // While a termination's vacation receipt is being calculated, types 60 and 61 fall through to
  // the tests below and end as Recalc when FRecalcular is set, otherwise as Nenhuma.
  if ((tipo == 60 || tipo == 61) && !c.FCalculandoReciboFeriasResc) return TnRemocao::Rescisao;
  if (tipo >= 40 && tipo <= 42) return TnRemocao::Intermitente;
  if (c.FRecalcular) return TnRemocao::Recalc;
  return TnRemocao::Nenhuma;
}

// A date of 0 stands for no dismissal, and both ends of the run count as inside. In a type 8 run
// from 1 to 31 March, a dismissal on 31 March keeps the results and one on 1 April does not.
bool ManterDadosRecalculo(const TCalculoContainer& c, pl::TDateTime dataDemissao) {
  const int tipo = c.FCodigoTipoCalc;
  return tipo >= 8 && tipo <= 22 && dataDemissao > 0 && dataDemissao >= c.FDataInicial &&
         dataDemissao <= c.FDataFinal;
}

// Limited to types 1 to 7. A dismissal date excludes the employee even when it lies after the
// run's end; without one, either the admission or the transfer is enough.
bool RemoverCaged(const TCalculoContainer& c, pl::TDateTime dataAdmissao, pl::TDateTime dataDemissao,
                  bool transferidoNoPeriodo) {
  const int tipo = c.FCodigoTipoCalc;
  if (tipo < 1 || tipo > 7 || dataDemissao > 0) return false;
  return (dataAdmissao >= c.FDataInicial && dataAdmissao <= c.FDataFinal) || transferidoNoPeriodo;
}

// Each name is bound to company, contract and period. The header declares the array with 13
// entries, so a change of length must be made there too, and a new name needs its count in
// kContagensRemocao or SemLinhasNoBanco will answer false for every plan that holds it.
const char* const kResultadosPeriodo[] = {
    "CalculoEventoDel1",
    "CalculoProfDel2",
    "CalculoRateioDel1",
    "CalculoEventoDifDel1",
    "MemoriaCalculoDel1",
    "ImpostoCalculoDel1",
    "IRRFFolhaDel1",
    "FuncPerCalculoPgtoDel1",
    "CalculoPensaoDel",
    "GRCSDel1",
    "CalculoFuncPlanoSaudeDel",
    "HistCalculoMensalDel1",
    "FeriasEvDctoDel1",
};

// Reads the period and competence at the moment of the call and stores them in the commands; later
// changes to the container do not reach a list already built.
std::vector<TComandoRemocao> ComandosRemocaoRecalc(const TCalculoContainer& c, bool removerCaged,
                                                   bool podeCalcularContribSindical) {
  const pl::Variant periodo(c.FCodigoPerCalc);
  const pl::Variant compet = pl::Variant::FromDate(pl::DateOf(c.FCompet));
  std::vector<TComandoRemocao> comandos;
  // Credits go ahead of the debits: they are reached through the debits' keys, as in
  // DeletarDadosFeriasNormal, and would no longer be found afterwards.
  if (c.FSimulado == tsCalMedia || c.FSimulado == tsCalMediaComMemCalculo || c.FSimulado == tsRescisaoSimulada)
    comandos.push_back({"CreditoFolhaDel1", periodo});
  comandos.push_back({"DebitoFolhaDel2", periodo});
  // Period rows that name this one as their import source lose that reference before
  // FuncPerCalculoDel removes it.
  comandos.push_back({"FuncPerCalculoUpd1", periodo});
  // Type 60 finds the instalments by competence, the other types by period code. The value bound
  // has to match the statement, since both travel in the same third position.
  if (c.FCodigoTipoCalc == 60)
    comandos.push_back({"CalcUpValeParcela4", compet});
  else
    comandos.push_back({"CalcUpValeParcela3", periodo});
  comandos.push_back({"FuncPerCalculoDel", periodo});
  // What the period row's recording wrote beside it, so that no stale row
  // survives the new calculation.
  for (const char* nome : kResultadosPeriodo) comandos.push_back({nome, periodo});
  // Two different sets of rows: the first statement takes those whose COMPET is this competence,
  // the second those whose COMPETPGTO is.
  if (podeCalcularContribSindical) {
    comandos.push_back({"CalcContribSindDel", compet});
    comandos.push_back({"CalcContribSindNullUpd", compet});
  }
  if (removerCaged) comandos.push_back({"CagedRemunDel1", compet});
  return comandos;
}

// Runs the statements one by one in list order; an exception leaves the remaining ones unrun and
// goes on to the caller.
void ExecutarRemocao(int empresa, int contrato, const std::vector<TComandoRemocao>& comandos, pl::TnDMConexao* con) {
  for (const auto& cmd : comandos) pl::ExecutarSQLDireto(cmd.nome, pl::Variant({empresa, contrato, cmd.valor}), con);
}

// The contract's part is created on first use, so one call is enough for Tem and Contratos to
// report it. Adding the same statement twice keeps both sets of values.
void TnPlanoRemocao::Adicionar(int empresa, int contrato, const std::string& nome, std::vector<pl::Variant> valores) {
  partes_[{empresa, contrato}].comandos.push_back({nome, std::move(valores)});
}

// A contract may have routines and no statements; it still counts as part of the plan.
void TnPlanoRemocao::AdicionarRotina(int empresa, int contrato, TRotina rotina) {
  partes_[{empresa, contrato}].rotinas.push_back(std::move(rotina));
}

// The map's order is by company and then contract: (1, 9) comes before (2, 3).
std::vector<TnPlanoRemocao::TChave> TnPlanoRemocao::Contratos() const {
  std::vector<TChave> r;
  r.reserve(partes_.size());
  for (const auto& [chave, parte] : partes_) r.push_back(chave);
  return r;
}

bool TnPlanoRemocao::TemRotinas() const {
  for (const auto& [chave, parte] : partes_)
    if (!parte.rotinas.empty()) return true;
  return false;
}

// Turns the lists per contract into one batch per statement: ten contracts with the same 17
// statements give 17 batches of ten rows instead of 170 single statements. A contract repeated in
// `contratos` would have its rows bound, and its routines run, once for each time it appears.
std::int64_t TnPlanoRemocao::Executar(const std::vector<TChave>& contratos, pl::TnDMConexao* con,
                                      bool adiavel) const {
  // Each statement is bound to its own contract's keys only (the one that
  // reaches beyond the company, FuncPerCalculoUpd1, just clears a
  // reference), so running them statement by statement removes what running
  // them contract by contract removed. Every contract's list follows the
  // same order and may leave some out: a statement met for the first time
  // goes right after the contract's previous one.
  struct TGrupo {
    std::string nome;
    std::vector<std::vector<pl::Variant>> linhas;
  };
  std::vector<TGrupo> grupos;
  std::vector<const TParte*> comRotina;
  for (const TChave& chave : contratos) {
    auto p = partes_.find(chave);
    if (p == partes_.end()) continue;
    // The place where a statement not yet grouped is inserted, starting again at the front for
    // each contract. If the first contract gave A, C and the second has A, B, C, then after A the
    // value is 1, B goes in at 1 and the groups become A, B, C. An index is kept because inserting
    // invalidates the vector's iterators.
    std::size_t depois = 0;
    for (const TComando& cmd : p->second.comandos) {
      auto it = std::find_if(grupos.begin(), grupos.end(), [&](const TGrupo& g) { return g.nome == cmd.nome; });
      if (it == grupos.end())
        it = grupos.insert(grupos.begin() + static_cast<std::ptrdiff_t>(depois), TGrupo{cmd.nome, {}});
      it->linhas.push_back(cmd.valores);
      depois = static_cast<std::size_t>(it - grupos.begin()) + 1;
    }
    if (!p->second.rotinas.empty()) comRotina.push_back(&p->second);
  }
  std::int64_t linhas = 0;
  for (const TGrupo& g : grupos) linhas += pl::ExecutarSQLLote(g.nome, g.linhas, con, adiavel);
  // Routines start only after the statement batches of all the contracts have been issued, so a
  // routine of the first contract already follows the second one's statements.
  for (const TParte* parte : comRotina)
    for (const TRotina& rotina : parte->rotinas) rotina(con);
  return linhas;
}

// Opens the deferral scope on the connection in use, lets Executar queue the statements and closes
// with Concluir, where a failure of a waiting statement comes out. Without that last call the
// error would not be tied to this contract. The count is dropped, as deferred statements only
// report the rows given.
void TnPlanoRemocao::ExecutarContrato(int empresa, int contrato, pl::TnDMConexao* con) const {
  pl::TAdiamentoGravacao adiamento(con != nullptr ? con : pl::nDMConexao());
  Executar({{empresa, contrato}}, con, true);
  adiamento.Concluir();
}

namespace {

// The rows of the company a removal statement may touch, whatever the
// contract: :E the company, :V the statement's third value (the period, or
// the competence).
struct TContagemRemocao {
  const char* nome;
  const char* contagem;
};
// Holds a count for each statement ComandosRemocaoRecalc can list. A count must reach at least the
// rows its statement reaches: a wider one only costs a needless removal, while a narrower one
// would let old rows survive beside the new ones. CreditoFolhaDel1 therefore counts debits,
// without which it has no credits to find.
constexpr TContagemRemocao kContagensRemocao[] = {
    {"CreditoFolhaDel1",
     "SELECT COUNT(*) FROM DEBITOFOLHA WHERE CODIGOEMPRESA = :E AND CODIGOPERCALCULO = :V"},
    {"DebitoFolhaDel2",
     "SELECT COUNT(*) FROM DEBITOFOLHA WHERE CODIGOEMPRESA = :E AND CODIGOPERCALCULO = :V"},
    {"FuncPerCalculoUpd1",
     "SELECT COUNT(*) FROM FUNCPERCALCULO WHERE CODIGOEMPRESAIMP = :E AND CODIGOPERCALCIMP = :V"},
    {"CalcUpValeParcela3",
     "SELECT COUNT(*) FROM VALEPARCELA WHERE CODIGOEMPRESA = :E AND CODIGOPERCALCULO = :V"},
    {"CalcUpValeParcela4",
     "SELECT COUNT(*) FROM VALEPARCELA WHERE CODIGOEMPRESA = :E AND ((COMPET = :V AND CODIGOPERCALCULO IS "
     "NOT NULL)"
     " OR (COMPET >= :V AND CODIGOPERCALCULO IS NULL AND TIPODESCONTO = 4))"},
    {"FuncPerCalculoDel",
     "SELECT COUNT(*) FROM FUNCPERCALCULO WHERE CODIGOEMPRESA = :E AND CODIGOPERCALCULO = :V"},
    {"CalculoEventoDel1",
     "SELECT COUNT(*) FROM CALCULOEVENTO WHERE CODIGOEMPRESA = :E AND CODIGOPERCALCULO = :V"},
    {"CalculoProfDel2",
     "SELECT COUNT(*) FROM CALCULOPROF WHERE CODIGOEMPRESA = :E AND CODIGOPERCALCULO = :V"},
    {"CalculoRateioDel1",
     "SELECT COUNT(*) FROM CALCULORATEIO WHERE CODIGOEMPRESA = :E AND CODIGOPERCALCULO = :V"},
    {"CalculoEventoDifDel1",
     "SELECT COUNT(*) FROM CALCULOEVENTODIF WHERE CODIGOEMPRESA = :E AND CODIGOPERCALCULO = :V"},
    {"MemoriaCalculoDel1",
     "SELECT COUNT(*) FROM MEMORIACALCULO WHERE CODIGOEMPRESA = :E AND CODIGOPERCALCULO = :V"},
    {"ImpostoCalculoDel1",
     "SELECT COUNT(*) FROM IMPOSTOCALCULO WHERE CODIGOEMPRESA = :E AND CODIGOPERCALCULO = :V"},
    {"IRRFFolhaDel1", "SELECT COUNT(*) FROM IRRFFOLHA WHERE CODIGOEMPRESA = :E AND CODIGOPERCALCULO = :V"},
    {"FuncPerCalculoPgtoDel1",
     "SELECT COUNT(*) FROM FUNCPERCALCULOPGTO WHERE CODIGOEMPRESA = :E AND CODIGOPERCALCULO = :V"},
    {"CalculoPensaoDel",
     "SELECT COUNT(*) FROM CALCULOPENSAO WHERE CODIGOEMPRESA = :E AND CODIGOPERCALCULO = :V"},
    {"GRCSDel1", "SELECT COUNT(*) FROM GRCS WHERE CODIGOEMPRESA = :E AND CODIGOPERCALCULO = :V"},
    {"CalculoFuncPlanoSaudeDel",
     "SELECT COUNT(*) FROM CALCULOFUNCPLANOSAUDE WHERE CODIGOEMPRESA = :E AND CODIGOPERCALCULO = :V"},
    {"HistCalculoMensalDel1",
     "SELECT COUNT(*) FROM HISTCALCULOMENSAL WHERE CODIGOEMPRESA = :E AND CODIGOPERCALCULO = :V"},
    {"FeriasEvDctoDel1",
     "SELECT COUNT(*) FROM FERIASEVDCTO WHERE CODIGOEMPRESA = :E AND CODIGOPERCALCULO = :V"},
    {"CalcContribSindDel", "SELECT COUNT(*) FROM CALCCONTRSIND WHERE CODIGOEMPRESA = :E AND COMPET = :V"},
    {"CalcContribSindNullUpd",
     "SELECT COUNT(*) FROM CALCCONTRSIND WHERE CODIGOEMPRESA = :E AND COMPETPGTO = :V"},
    {"CagedRemunDel1", "SELECT COUNT(*) FROM CAGEDREMUN WHERE CODIGOEMPRESA = :E AND COMPET = :V"},
};

}  // namespace

// Works in two passes: the first settles, without touching the database, whether each statement
// can be counted, and the second runs the counts. For 300 contracts of one company and period with
// 17 statements each, that is 17 counts instead of 5100. Rows of a contract outside the plan also
// make the answer false, which merely lets the removal run. An empty plan gives true.
bool TnPlanoRemocao::SemLinhasNoBanco(pl::TnDMConexao* con) const {
  // One count per statement and (company, third value); the contract is the
  // statements' only other condition.
  std::map<std::pair<std::string, std::pair<std::string, std::string>>, const char*> contagens;
  for (const auto& [chave, parte] : partes_) {
    if (!parte.rotinas.empty()) return false;
    for (const TComando& cmd : parte.comandos) {
      const auto it = std::find_if(std::begin(kContagensRemocao), std::end(kContagensRemocao),
                                   [&](const TContagemRemocao& k) { return cmd.nome == k.nome; });
      // The size test also protects the reads of positions 0 and 2 here and in the second pass.
      if (it == std::end(kContagensRemocao) || cmd.valores.size() != 3) return false;
      contagens.emplace(std::make_pair(cmd.nome, std::make_pair(cmd.valores[0].AsString(), cmd.valores[2].AsString())),
                        it->contagem);
    }
  }
  std::map<std::pair<std::string, std::pair<std::string, std::string>>, bool> feitas;
  for (const auto& [chave, parte] : partes_)
    for (const TComando& cmd : parte.comandos) {
      const auto k = std::make_pair(cmd.nome, std::make_pair(cmd.valores[0].AsString(), cmd.valores[2].AsString()));
      // emplace reports false for a key already present, so contracts sharing company and third
      // value do not repeat the count.
      if (!feitas.emplace(k, true).second) continue;
      // The original values are bound, not the text used in the key, so a competence still reaches
      // the statement as a date. Position 1, the contract, is left out.
      auto ds = pl::ExecutarSQL(contagens.at(k), pl::VarArrayOf({cmd.valores[0], cmd.valores[2]}), true, false, -1, {},
                                con);
      if (ds->Fields(0)->AsInteger() != 0) return false;
    }
  return true;
}

namespace {
// A transfer in (TipoTransf 1) of the employee on or after the run's start.
bool TransferidoNoPeriodo(const TCalculoContainer& c, int empresa, int contrato) {
  // Moves the shared transfer cursor and does not restore its position. A missing or closed
  // cursor, or a contract without rows in it, means no transfer.
  auto* local = c.FcurFuncLocal.get();
  if (local == nullptr || !local->Active()) return false;
  if (!local->Locate("CODIGOEMPRESA;CODIGOFUNCCONTR", pl::Variant({empresa, contrato}))) return false;
  for (; !local->Eof(); local->Next()) {
    // Locate stops at the contract's first row and the walk ends at the first row of another,
    // which relies on a contract's rows lying together in the cursor.
    if (local->FieldByName("CODIGOEMPRESA")->AsInteger() != empresa ||
        local->FieldByName("CODIGOFUNCCONTR")->AsInteger() != contrato)
      break;
    if (local->FieldByName("TIPOTRANSF")->AsInteger() == 1 &&
        local->FieldByName("DATATRANSF")->AsDateTime() >= c.FDataInicial)
      return true;
  }
  return false;
}
}  // namespace

// Issues no removal statement itself, but leaves the employee cursor at its end and the container
// on the last company planned. A missing or closed cursor gives an empty plan, which then executes
// as nothing.
TnPlanoRemocao PlanejarRemocaoRecalc(TCalculoContainer& c, const TnApoioRemocaoRecalc& apoio) {
  TnPlanoRemocao plano;
  auto* func = c.FcurFuncionario.get();
  if (func == nullptr || !func->Active()) return plano;
  for (func->First(); !func->Eof(); func->Next()) {
    const int empresa = func->Fields(1)->AsInteger();
    const int contrato = func->Fields(2)->AsInteger();
    const pl::TDateTime admissao = func->Fields(4)->AsDateTime();
    // A null date becomes 0, the value ManterDadosRecalculo and RemoverCaged both read as not
    // dismissed.
    const pl::TDateTime demissao = func->Fields(5)->IsNull() ? 0 : func->Fields(5)->AsDateTime();
    // A callback that was not supplied imposes no restriction. An employee skipped by one of these
    // three tests leaves the container's company as it was.
    if (apoio.PodeIrProximaEtapa && !apoio.PodeIrProximaEtapa(empresa)) continue;
    if (ManterDadosRecalculo(c, demissao)) continue;
    if (apoio.TemEmpComCalcCompetPosterior && apoio.TemEmpComCalcCompetPosterior(empresa)) continue;
    // The company has to be set before ConfigurarPeriodo, which works out the period for it, and
    // both before the commands are listed. In another order, a contract of company 2 would be
    // bound to the period of company 1.
    c.FCodigoEmpresa = empresa;
    if (apoio.ConfigurarPeriodo) apoio.ConfigurarPeriodo();
    const bool caged = RemoverCaged(c, admissao, demissao, TransferidoNoPeriodo(c, empresa, contrato));
    for (const TComandoRemocao& cmd : ComandosRemocaoRecalc(c, caged, apoio.PodeCalcularContribSindical))
      plano.Adicionar(empresa, contrato, cmd.nome, {pl::Variant(empresa), pl::Variant(contrato), cmd.valor});
  }
  return plano;
}

// Planning and execution share one try, so a failure in either carries the same heading. What was
// already removed by then is left to the caller's transaction.
void DeletarDadosRecalc(TCalculoContainer& c, const TnApoioRemocaoRecalc& apoio, pl::TnDMConexao* con) {
  try {
    PlanejarRemocaoRecalc(c, apoio).ExecutarTudo(con);
  } catch (const std::exception& e) {
    throw pl::Exception(std::string("Remoção dados recálculo, erro: \r\n") + e.what());
  }
}

// Clears the whole selection in one statement, where CalcContribSindDel goes contract by contract.
// Only the competence is bound; companies and contracts enter as filter text.
void DeletarContrSind(const TCalculoContainer& c, pl::TnDMConexao* con) {
  try {
    // The selections are checked by the filter: only codes and ranges reach
    // the statement.
    const std::string sql = "DELETE FROM CALCCONTRSIND WHERE COMPET = :COMPET" +
                            pl::FilterInterval("CODIGOEMPRESA", c.FEmpresas) +
                            pl::FilterInterval("CODIGOFUNCCONTR", c.FFuncs);
    pl::ExecutarSQLDireto(sql, pl::Variant({pl::Variant::FromDate(pl::DateOf(c.FCompet))}), con);
  } catch (const std::exception& e) {
    throw pl::Exception(std::string("Remoção dados CalcContribSind normais, erro: \r\n") + e.what());
  }
}

void InserirCalcContrSindContrato(const TCalculoContainer& c, int idCalculo, int empresa, int contrato,
                                  pl::TnDMConexao* con) {
  const pl::TDateTime compet = pl::DateOf(c.FCompet);
  // Its count is not used: on PostgreSQL it waits for the employee's next
  // round trip (the caller sends it before the employee's outcome).
  pl::TAdiamentoGravacao adiamento(con != nullptr ? con : pl::nDMConexao());
  pl::ExecutarSQLLote("CalcContribSindIns2",
                      {{pl::Variant::FromDate(compet), pl::Variant::FromDate(pl::DateOf(c.FDataFinal)), idCalculo,
                        pl::MonthOf(compet), pl::YearOf(compet), empresa, contrato}},
                      con, true);
  // Leaves the insert waiting instead of sending it as Concluir would, so on PostgreSQL a failure
  // shows at the later round trip and not in this call.
  adiamento.Deixar();
}

// Passes the competence's month without its year: March of any year gives 3. The set keeps a
// contract once even if the query returns it several times.
std::set<std::pair<int, int>> ContratosContribSindDoMes(const TCalculoContainer& c, int idCalculo,
                                                        pl::TnDMConexao* con) {
  const pl::TDateTime compet = pl::DateOf(c.FCompet);
  auto ds = pl::ExecutarSQL("CalcContribSind01",
                            pl::VarArrayOf({pl::Variant::FromDate(pl::DateOf(c.FDataFinal)), idCalculo,
                                            pl::MonthOf(compet)}),
                            true, false, -1, {}, con);
  std::set<std::pair<int, int>> r;
  for (ds->First(); !ds->Eof(); ds->Next()) r.insert({ds->Fields(0)->AsInteger(), ds->Fields(1)->AsInteger()});
  return r;
}
