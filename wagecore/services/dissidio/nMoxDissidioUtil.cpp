/*
 * Removes what a collective agreement produced, starts its effectuation for one contract and
 * writes the normative salaries and the single instalment it needs. RemoverDissidio is the longest
 * path: two confirmations, the eSocial check, a warning that lists the affected periods, then one
 * transaction that deletes employee-in-period rows before the grouping periods. Those deletions
 * end in ExcluirPorModulo, which loads a data module by class name with a filter text and empties
 * it. No state is kept between calls; the methods share only the database connection.
 */
#include "wagecore/services/dissidio/nMoxDissidioUtil.h"

#include <memory>

#include "platform/core/ClassRegistry.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/Rounding.h"
#include "platform/core/StrUtils.h"
#include "platform/db/Conexao.h"
#include "platform/db/repo/DMClientDataSet.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SqlFiltros.h"
#include "platform/ledger/eSocialUtil.h"
#include "platform/screens/DM.h"
#include "platform/ui/Dialogos.h"
#include "wagebase/payroll-records/TiposFolha.h"
#include "wagecore/services/dissidio/nMoxDMExclusaoDissidio.h"

namespace {

// Button 0 is "Sim"; every other result counts as a refusal, so callers go on after an explicit
// yes alone.
bool Sim(const std::string& texto) {
  return pl::nMessageDlg(texto, pl::mtConfirmation, {"Sim", "Não"}, 1) == 0;
}

// Loads the rows of the deletion module matching the filter, deletes them
// and applies the deletion; the module never outlives the call.
void ExcluirPorModulo(const char* classe, const std::string& filtro) {
  // Stays null until PrepararDM returns, which lets the handler tell a module that was never
  // created from one it has to destroy.
  pl::TnComponent* dm = nullptr;
  try {
    dm = pl::PrepararDM(classe, "ExclusaoDissio", filtro);
    // The class is picked by name at run time, so this cast is the check that it is a deletion
    // module; a mismatch takes the same clean-up path as a failed delete.
    auto* exclusao = dynamic_cast<TnDMExclusaoDissidio*>(dm);
    if (exclusao == nullptr) throw pl::Exception(std::string("A classe \"") + classe + "\" não é do tipo esperado.");
    pl::TnClientDataSet* cds = exclusao->cdsPrincipal();
    // Delete itself brings the next row under the cursor, so the loop has no Next, which would
    // skip rows.
    for (cds->First(); !cds->IsEmpty();) cds->Delete();
    // The deletes above changed just the rows held in memory; this call sends them to the
    // database.
    exclusao->ApplyUpdates(-1);
  } catch (const std::exception& e) {
    if (dm != nullptr) pl::DestruirDMDefinitivo(dm);
    throw pl::Exception(std::string("Erro ao excluir o registro: ") + e.what());
  }
  pl::DestruirDMDefinitivo(dm);
}

// The companies the agreement covers.
std::vector<int> EmpresasDissidio(int dissidio) {
  // An agreement without companies gives an empty list, and the loops over it then delete nothing.
  std::vector<int> empresas;
  auto ds = pl::ExecutarSQL("SindDissidioEmpresa01", pl::Variant(dissidio));
  for (ds->First(); !ds->Eof(); ds->Next()) empresas.push_back(ds->Fields(0)->AsInteger());
  return empresas;
}

// The salary row of the employee-in-period row belongs to the agreement.
std::string ExisteSalarioDissidio(int dissidio) {
  // Starts with AND and refers to T_T, so it has to follow another condition in a filter on the
  // employee-in-period rows.
  return " AND EXISTS(SELECT 1 FROM FUNCSALARIO FS WHERE FS.CODIGOEMPRESA = T_T.CODIGOEMPRESA"
         " AND FS.CODIGOFUNCCONTR = T_T.CODIGOFUNCCONTR AND FS.DATAINICIAL = T_T.DATASALARIO"
         " AND FS.SEQ = T_T.SEQFUNCSALARIO AND FS.CODIGOSINDDISSIDIOEMP = " +
         pl::InteiroParaSQL(dissidio) + ")";
}

}  // namespace

// Gives the statement's text, where other calls here pass a statement's name; ExecutarSQL is used
// with both forms.
std::string TnMoxSqlDissidio::PegarSqlDissidioIntegrado() { return pl::PegarSQL("DissidioIntegrado01"); }

std::string TnMoxDissidioUtil::BuscarDescrSalario(int codigoEmpresa, int codigoFunc, pl::TDateTime dataAlteracao) {
  // The codes enter the statement's text as filters, while the date is bound as a parameter
  // without its time part. No matching row gives an empty string, not an error.
  const std::string filtro = pl::FilterInterval("FS.CodigoEmpresa", std::to_string(codigoEmpresa), pl::tiNumeric,
                                                0, false) +
                             pl::FilterInterval("FS.CodigoFuncContr", std::to_string(codigoFunc));
  auto ds = pl::ExecutarSQL(pl::Format(pl::PegarSQL("FuncSalario16"), {filtro}),
                            pl::Variant::FromDate(pl::DateOf(dataAlteracao)));
  ds->First();
  return ds->Eof() ? std::string() : ds->FieldByName("DESCRSAL")->AsString();
}

// Copies the normative salary found for codigoSindicato at dataAlteracao to this agreement, raised
// by percAjuste percent. A zero code, or no normative row to copy, ends the method silently with
// nothing written.
void TnMoxDissidioUtil::InserirNormativoDissidio(int codigoSindDissidio, int codigoSindicato,
                                                 pl::TDateTime dataAlteracao, pl::TDateTime dataBaseCalc,
                                                 double percAjuste) {
  if (codigoSindDissidio == 0 || codigoSindicato == 0) return;
  // Both dates are stored as the first of their month: a change on 17 March is written as 1 March.
  // The lookup below still uses the full day.
  const pl::TDateTime homologacao = pl::StartOfTheMonth(dataAlteracao);
  const pl::TDateTime base = pl::StartOfTheMonth(dataBaseCalc);
  auto ds = pl::ExecutarSQL("SindNormativo01",
                            pl::VarArrayOf({codigoSindicato, pl::Variant::FromDate(pl::DateOf(dataAlteracao))}));
  ds->First();
  if (ds->Eof()) return;
  // With 4.5 percent, 1234.56 becomes 1290.1152 and is stored as 1290.12. Header and detail
  // salaries go through the same rounding.
  auto ajustar = [&](double v) { return pl::RoundValor(v + v * pl::Dividir(percAjuste, 100), 2); };
  // Header and details in one transaction (nested in the caller's): a
  // failing detail leaves no header.
  pl::TnDMConexao* con = pl::nDMConexao();
  if (con == nullptr) throw pl::Exception("Não foi possível atualizar o histórico do salário normativo!");
  con->StartTransaction(1, true, false);
  try {
    // Taken while the cursor is on the first row, which supplies the header; the loop below moves
    // it on. The new rows record the agreement and start date they were copied from.
    const int dissidioBase = ds->FieldByName("CODIGOSINDDISSIDIO")->AsInteger();
    const pl::TDateTime inicioBase = ds->FieldByName("DATAINICIAL")->AsDateTime();
    pl::ExecutarSQLDireto("SindNormativoIns1",
                          pl::VarArrayOf({pl::Variant::FromDate(homologacao), pl::Variant::FromDate(base),
                                          ajustar(ds->FieldByName("NORMATBASICO")->AsFloat()), codigoSindDissidio,
                                          codigoSindicato, pl::Variant::FromDate(inicioBase), dissidioBase}));
    // One statement is executed again for each detail, so every parameter has to be set on each
    // turn or it would keep the previous row's value.
    auto detalhe = pl::GerarDBModelClientDataSet("NormativoDetIns1");
    for (; !ds->Eof(); ds->Next()) {
      if (ds->FieldByName("SEQ")->IsNull()) continue;  // a header without details
      pl::TParams& p = detalhe->Params();
      p.ParamByName("CODIGOSINDDISSIDIO").SetAsInteger(codigoSindDissidio);
      p.ParamByName("DATAHOMOLOGACAO").SetAsDateTime(homologacao);
      p.ParamByName("SALARIONORMAT").SetAsFloat(ajustar(ds->FieldByName("SALARIONORMAT")->AsFloat()));
      p.ParamByName("CODIGOSINDDISSIDIOBASE").SetAsInteger(ds->FieldByName("CODIGOSINDDISSIDIO")->AsInteger());
      p.ParamByName("CODIGOSIND").SetAsInteger(codigoSindicato);
      p.ParamByName("DATAINICIAL").SetAsDateTime(ds->FieldByName("DATAINICIAL")->AsDateTime());
      p.ParamByName("SEQ").SetAsInteger(ds->FieldByName("SEQ")->AsInteger());
      detalhe->Execute();
    }
    con->Commit(1);
  } catch (const std::exception&) {
    con->RollBack(1);
    throw pl::Exception("Não foi possível atualizar o histórico do salário normativo!");
  }
  // Refreshed after the commit, so the modules can read the new rows; a failure above does not get
  // this far.
  pl::AtualizarDM("TnmoxDMSindDissidio");
  pl::AtualizarDM("TnmoxDMNormativoDet");
}

void TnMoxDissidioUtil::InserirParcelaUnicaDissidio(int codigoSindDissidio, pl::TDateTime dataHomologacao) {
  try {
    // The time part is dropped, so the instalment carries a plain date.
    pl::ExecutarSQLDireto("SindDissidioParcelaIns1",
                          pl::VarArrayOf({codigoSindDissidio, pl::Variant::FromDate(pl::DateOf(dataHomologacao))}));
  } catch (const std::exception&) {
    throw pl::Exception("Não foi possível inserir a parcela única para o Dissídio.");
  }
}

void TnMoxDissidioUtil::ValidarParametroActCalcularDissidioEfetivacao(const std::string& codigoSindDissidio,
                                                                      const std::string& codigoEmpresa,
                                                                      const std::string& codigoFuncContr) {
  // Blank, non-numeric and zero texts all become 0 and are refused. "12" passes, a list such as
  // "12,15" does not, so one call serves one contract. The first code that fails decides the
  // message.
  auto preenchido = [](const std::string& s) { return pl::StrToIntDef(pl::Trim(s), 0) != 0; };
  if (!preenchido(codigoSindDissidio))
    throw pl::Exception("Para realizar esta operação é necessário preencher o Dissídio ");
  if (!preenchido(codigoEmpresa))
    throw pl::Exception("Para realizar esta operação é necessário preencher a Empresa ");
  if (!preenchido(codigoFuncContr))
    throw pl::Exception("Para realizar esta operação é necessário preencher o Contrato ");
}

void TnMoxDissidioUtil::actCalcularDissidioEfetivacao(const std::string& codigoSindDissidio,
                                                      const std::string& codigoEmpresa,
                                                      const std::string& codigoFuncContr,
                                                      const std::string& dataPagto, pl::TPersistentObj* /*sender*/,
                                                      pl::ITreeMessager* msgTreeLista) {
  ValidarParametroActCalcularDissidioEfetivacao(codigoSindDissidio, codigoEmpresa, codigoFuncContr);
  pl::TnComponent* dm = pl::CriarDMNovo("TnMoxDPCalcDissidioEfetivacao");
  // Destroys the module however the method is left: by return, by the failed cast or by an
  // exception from Executar. It holds a reference to dm, so it acts on the pointer's value at that
  // moment.
  struct TDestruir {
    pl::TnComponent*& dm;
    ~TDestruir() {
      if (dm != nullptr) pl::DestruirDMDefinitivo(dm);
    }
  } destruir{dm};
  auto* tela = dynamic_cast<pl::TnDMDovodOroza*>(dm);
  if (tela == nullptr)
    throw pl::Exception("A classe \"TnMoxDPCalcDissidioEfetivacao\" não é do tipo esperado.");
  // The values go in as form parameters, as if typed on the screen, and have to be in place before
  // Executar runs.
  tela->Item("pCodigoSindDissidio").SetValue(codigoSindDissidio);
  tela->Item("pDataPgto").SetValue(dataPagto);
  tela->Item("pCodigoEmpresa").SetValue(codigoEmpresa);
  tela->Item("pFuncs").SetValue(codigoFuncContr);
  tela->CriarForm();
  tela->FNaoGravarIniParams = true;  // started from code, not by the user
  tela->SetMsgTreeExibir(true);
  if (msgTreeLista != nullptr) tela->SetMsgTreeLista(msgTreeLista);
  tela->Executar();
}

// True lets the removal go on: either no calculation period uses the agreement, and nothing is
// asked, or the user agreed.
bool TnMoxDissidioUtil::ValidarMsgFuncPercalculo(int codigoSindDissidio, int codigoEmpresa) {
  auto ds = pl::ExecutarSQL("FuncPerCalculoDissidio01", pl::VarArrayOf({codigoSindDissidio, codigoEmpresa}));
  ds->First();
  if (ds->Eof()) return true;
  std::string lista, linha;
  // -1 means that no company line is open yet, so the first row does not close an empty one.
  int empresa = -1;
  auto fecharLinha = [&] {
    if (linha.size() >= 2) linha.resize(linha.size() - 2);
    lista += linha;
  };
  for (; !ds->Eof(); ds->Next()) {
    // A change of company closes one line and opens the next, which needs rows grouped by company.
    // Rows (1, 10), (1, 11), (2, 10) list periods "10, 11" for company 1 and "10" for company 2.
    if (ds->Fields(0)->AsInteger() != empresa) {
      if (empresa != -1) fecharLinha();
      empresa = ds->Fields(0)->AsInteger();
      linha = "\nCódigo Empresa " + std::to_string(empresa) + " período de cálculo ";
    }
    linha += std::to_string(ds->Fields(1)->AsInteger()) + ", ";
  }
  // No further change of company follows the last row, so its line is closed here.
  fecharLinha();
  return Sim("Existe período de cálculo utilizando esta informação:" + lista +
             "\nDeseja excluir as fichas financeiras referente as esses periodo.");
}

void TnMoxDissidioUtil::RemoverDissidio(int codigoSindDissidio, const std::string& descDissidio,
                                        int codigoEmpresa) {
  // The second question appears only after a yes to the first; a single refusal aborts before any
  // check or deletion has run.
  if (!Sim("ATENÇÃO \nA exclusão do dissídio excluirá TODOS os cálculos complementares, alterações salariais, "
           "rescisões complementares e também o relacionamento das rescisões normais, que estiverem vinculados "
           "ao respectivo código do dissídio.\nDeseja realmente excluir este cadastro de dissídio?") ||
      !Sim("Confirma exclusão dos cálculos e alterações salariais vinculadas a este \"Acordo/Convenção/Dissídio\" "
           "selecionado?\n" +
           std::to_string(codigoSindDissidio) + " - " + descDissidio))
    pl::Abort();
  // Both this check and the next question come before the transaction: a closed period raises with
  // nothing to undo, and no transaction opened here waits for an answer.
  ValidarPeriodoApuracaoeSocialFechadoPorDissidio(codigoSindDissidio, codigoEmpresa);
  if (!ValidarMsgFuncPercalculo(codigoSindDissidio, codigoEmpresa)) pl::Abort();
  pl::TnDMConexao* con = pl::nDMConexao();
  if (con == nullptr) throw pl::Exception("Erro ao excluir o registro: sem conexão com o banco de dados.");
  con->StartTransaction(1, true, false);
  try {
    // Zero or a negative company stands for all the agreement's companies. In both branches the
    // employee rows go before the grouping periods.
    if (codigoEmpresa <= 0) {
      RemoverFuncPerCalculo(codigoSindDissidio);
      RemoverPeriodoCalculoDissidio(codigoSindDissidio);
    } else {
      RemoverFuncPerCalculo(codigoSindDissidio, codigoEmpresa);
      RemoverPeriodoCalculoDissidio(codigoSindDissidio, codigoEmpresa);
    }
    con->Commit(1);
  } catch (...) {
    // Catches every kind of exception, not just std::exception, so none leaves the transaction
    // open, and passes it on unchanged.
    con->RollBack(1);
    throw;
  }
}

void TnMoxDissidioUtil::RemoverPeriodoCalculoDissidio(int codigoSindDissidio) {
  // Each company is a deletion of its own; the transaction in RemoverDissidio is what makes them
  // one unit.
  for (int empresa : EmpresasDissidio(codigoSindDissidio)) RemoverPeriodoCalculoDissidio(codigoSindDissidio, empresa);
}

void TnMoxDissidioUtil::RemoverPeriodoCalculoDissidio(int codigoSindDissidio, int codigoEmpresa) {
  // Type 9 is the agreement's grouping period, the one type removed here. These column names carry
  // no T_T alias, unlike the employee filters.
  ExcluirPorModulo("TnMoxDMPeriodoCalculo", "codigoEmpresa = " + pl::InteiroParaSQL(codigoEmpresa) +
                                                " and CodigoSindDissidioEmp = " + pl::InteiroParaSQL(codigoSindDissidio) +
                                                " and CodigoTipoCalc = " + pl::InteiroParaSQL(9));
}

void TnMoxDissidioUtil::RemoverFuncPerCalculoFiltro(const std::string& filtro) {
  ExcluirPorModulo("TnMoxDMFuncPerCalculo", filtro);
}

void TnMoxDissidioUtil::RemoverFuncPerCalculo(int codigoSindDissidio) {
  for (int empresa : EmpresasDissidio(codigoSindDissidio)) RemoverFuncPerCalculo(codigoSindDissidio, empresa);
}

// A row is taken when its period exists with a type outside the listed four and its salary row
// belongs to the agreement. If the period record is missing, EXISTS fails and the row stays.
void TnMoxDissidioUtil::RemoverFuncPerCalculo(int codigoSindDissidio, int codigoEmpresa) {
  // Not the rows of draft, agreement, complementary and grouping periods:
  // those go with their periods.
  RemoverFuncPerCalculoFiltro(
      "T_T.CodigoEmpresa = " + pl::InteiroParaSQL(codigoEmpresa) +
      " AND EXISTS(SELECT 1 FROM PERIODOCALCULO PC WHERE PC.CODIGOEMPRESA = T_T.CODIGOEMPRESA"
      " AND PC.CODIGOPERCALCULO = T_T.CODIGOPERCALCULO AND PC.CODIGOTIPOCALC NOT IN (" +
      pl::InteiroParaSQL(tncfFolhaApurDifSalRascunhoCalc) + ", " + pl::InteiroParaSQL(tncfFolhaDissidioColet) +
      ", " + pl::InteiroParaSQL(tncfFolhaCompl) + ", " + pl::InteiroParaSQL(tncfFolhaComplAgrup) + "))" +
      ExisteSalarioDissidio(codigoSindDissidio));
}

// Narrows the removal to one salary row of one contract. No period type is excluded here, so rows
// of draft or complementary periods that point to that salary row go too. The date is compared for
// equality, hence the dropped time part.
void TnMoxDissidioUtil::RemoverFuncPerCalculo(int codigoSindDissidio, int codigoEmpresa, int codigoFuncContr,
                                              int seq, pl::TDateTime data) {
  RemoverFuncPerCalculoFiltro(" T_T.CODIGOEMPRESA = " + pl::InteiroParaSQL(codigoEmpresa) +
                              " AND T_T.CODIGOFUNCCONTR = " + pl::InteiroParaSQL(codigoFuncContr) +
                              " AND T_T.DATASALARIO = " + pl::DataParaSQL(pl::DateOf(data)) +
                              " AND T_T.SEQFUNCSALARIO = " + pl::InteiroParaSQL(seq) +
                              ExisteSalarioDissidio(codigoSindDissidio));
}

bool TnMoxDissidioUtil::TemDissidioIntegrado(int codigoEmpresa, int codigoPerCalculo) {
  auto ds = pl::ExecutarSQL(TnMoxSqlDissidio::PegarSqlDissidioIntegrado(),
                            pl::VarArrayOf({codigoEmpresa, codigoPerCalculo}));
  // One row is enough for a yes; its contents are not read.
  return !ds->IsEmpty();
}

void ValidarPeriodoApuracaoeSocialFechadoPorDissidio(int codigoSindDissidio, int codigoEmpresa) {
  // The first closed period raises and ends the loop; an agreement without calculation periods
  // passes.
  auto ds = pl::ExecutarSQL("PeriodoCalculoDissidio01", pl::VarArrayOf({codigoSindDissidio, codigoEmpresa}));
  for (ds->First(); !ds->Eof(); ds->Next())
    pl::ValidarPeriodoApuracaoeSocial(ds->Fields(0)->AsInteger(), ds->Fields(1)->AsDateTime(), pl::niaMensal);
}
