/*
 * Applies a dated salary adjustment to a range of salary tables and to the contracts on them, or
 * removes one entered before. Executar fixes the date in data_, checks that there is something to
 * do and hands over to DoProcess, which picks Remover or Reajustar by the RemoverDados parameter.
 * Both narrow the contracts with the SQL text from Selecao and report through the TnAviso that
 * Executar lists at the end. The increments come from faixas_, the salary bands typed into the
 * grid. Removal works in two transactions, adjustment in one.
 */
#include "staffdesk/salaryhistory/nmoxDPTabelaSalManut.h"

#include <cmath>

#include "platform/core/ClassRegistry.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/ExternalVars.h"
#include "platform/core/Format.h"
#include "platform/core/StrUtils.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SqlFiltros.h"
#include "platform/screens/Grade.h"
#include "platform/ui/Aviso.h"
#include "staffdesk/salaryadjust/ReajustePercentualRegras.h"
#include "wagebase/payroll-records/ArredondarPorCentavos.h"

using namespace pl;

namespace staffdesk {

namespace {

// Blank or non-numeric text gives 0, so an unfilled parameter reaches the SQL as code 0 and not as
// an error.
int Inteiro(std::string_view s) { return StrToIntDef(Trim(s), 0); }
// These readers turn both an absent column and a null into zero, which the calling code relies on
// for outer-joined and optional columns.
double Num(const TField* f) { return f == nullptr || f->IsNull() ? 0.0 : f->AsFloat(); }
int Int(const TField* f) { return f == nullptr || f->IsNull() ? 0 : f->AsInteger(); }
// The time of day is cut off so that dates can be compared with == against data_; 0 stands for no
// date.
TDateTime Data(const TField* f) { return f == nullptr || f->IsNull() ? 0 : DateOf(f->AsDateTime()); }
bool Marcado(const TField* f) { return f != nullptr && !f->IsNull() && Trim(f->AsString()) == "1"; }

// Codes 1, 2 and 3 test below, above and equal; any other code sets no limit and passes. Sinal(1,
// 17, 18) is true, Sinal(2, 17, 18) is false.
bool Sinal(int sinal, int valor, int limite) {
  switch (sinal) {
    case 1: return valor < limite;
    case 2: return valor > limite;
    case 3: return valor == limite;
    default: return true;
  }
}

// Moves a value up to the next step when the helper's result differs from it. If the helper gives
// 1000.00 for 1003.20 with step 5, resto is 3.20 and the result is 1003.20 + 5 - 3.20 = 1005.00.
// The rest is rounded to cents first, so that floating-point noise does not count as a difference
// and add a whole step.
double Arredondar(double valor, double passo) {
  const double resto = std::round((valor - ArredondarPorCentavos(valor, passo, 2)) * 100) / 100;
  return resto != 0 ? valor + passo - resto : valor;
}

}  // namespace

// Runs the lines in the given order, each one working on the salary left by the one before, so the
// order can change the result. With no lines the salary comes back unchanged.
double AplicarNormativosReajuste(double salario, const std::vector<TnNormativoReajuste>& linhas,
                                 const TnContratoReajuste& c) {
  for (const TnNormativoReajuste& n : linhas) {
    // A line without a salary of its own replaces the salary with the basic value, whether that is
    // higher or lower, and skips the criteria below.
    if (n.SalarioNormat == 0) {
      salario = n.NormatBasico;
      continue;
    }
    // Each criterion counts only when its flag is set on the line; with the flag off, a different
    // code does not exclude the contract.
    if (c.CodigoCargo != n.CodigoCargo && n.CargoFuncao) continue;
    if (c.Categoria != n.Categoria && n.CategoriaBln) continue;
    if (c.CodigoEscala != n.CodigoEscala && n.Escala) continue;
    const bool idade = Sinal(n.SinalAnos, c.Idade, n.Anos) || !n.Idade;
    if (!idade) continue;
    const bool servico = Sinal(n.SinalMeses, c.MesesServico, n.Meses) || !n.TempoServico;
    // A matching line acts as a floor and never lowers the salary: 1500 against lines of 1600 and
    // then 1550 ends at 1600.
    if (servico && salario < n.SalarioNormat) salario = n.SalarioNormat;
  }
  return salario;
}

void TnmoxDPTabelaSalManut::GerarPrincAction(const TnClassInfo& c, TnActionList& l, const TnNotifyEvent& e) {
  TnAction& a = NovaAction(c, l, e);
  a.Category = "02 Funcionários\\030 Históricos\\155 Salário\\020 Estrutura\\";
  a.SetCaption("Reajustes");
  a.MenuIndex = 30;
}

// The stored values are "1" and "0", and Sim tests for exactly "1", so both places must change
// together.
#define SIMNAO .Dicionario = "DICSIMNAO", .CtrlType = ntcComboBox, .CtrlNameValues = "Sim=1;Não=0"
#define AJUSTE "NOT(IGUAL(REMOVERDADOS, 1))"

// The aliases are the keys used by Param, Item and Sim throughout this class; renaming one here
// means renaming it at each of those calls.
const ParamItemDef TnmoxDPTabelaSalManut::Form[] = {
    {.Alias = "TabIni", .Caption = "Tabela Salarial Inicial", .Dicionario = "CODIGOESTRUTSAL_TABELASAL",
     .Requerid = true},
    {.Alias = "TabFim", .Caption = "Tabela Salarial Final", .Dicionario = "CODIGOESTRUTSAL_TABELASAL",
     .Requerid = true},
    {.Alias = "Data", .Caption = "Data", .Dicionario = "DICDATA", .Requerid = true, .Tipo = TnTipoValor::Data},
    {.Alias = "CodigoMotivo", .Caption = "Motivo", .Dicionario = "CodigoMotivo", .Consult = "nmoxDCMotivo",
     .Requerid = true, .Tipo = TnTipoValor::Inteiro},
    {.Alias = "DescrSal", .Caption = "Descrição Salário"},
    {.Alias = "RemoverDados", .Caption = "Remover Dados", SIMNAO, .Requerid = true, .Value = "0"},
    {.Alias = "Normativo", .Caption = "Normativo", SIMNAO, .Requerid = true, .Value = "0"},
    {.Alias = "Admitido", .Caption = "Admitido Mês", SIMNAO},
    {.Alias = "Demitido", .Caption = "Demitido Mês", SIMNAO},
    {.Alias = "AtuSal", .Caption = "Base Cálculo Salário", SIMNAO, .Requerid = true, .Value = "1"},
    {.Alias = "AtuCompl", .Caption = "Complemento", SIMNAO, .Requerid = true, .Value = "1"},
    {.Alias = "AtuAntec", .Caption = "Antecipado", SIMNAO, .Requerid = true, .Value = "1"},
    {.Alias = "OndeAtu", .Caption = "Integrar", .CtrlType = ntcComboBox,
     .CtrlNameValues = "Todos=1;Integrar Salário=2;Salário=3;Complemento=4;Antecipado=5", .Value = "1"},
    {.Alias = "Arredondar", .Caption = "Arredondamento Mesal/Quinzenal", .Tipo = TnTipoValor::Decimal},
    {.Alias = "CodigoEstrutSal", .Caption = "Estrutura Salarial", .Visible = false, .Tipo = TnTipoValor::Inteiro},
    {.Alias = "CodigoGrupoProc", .Caption = "Grupo Processamento", .Tipo = TnTipoValor::Inteiro},
    {.Alias = "Empresas", .Caption = "Empresas", .Dicionario = "CodigoEmpresa", .ConsultMultSelect = true,
     .Tipo = TnTipoValor::Intervalo},
    {.Alias = "Funcs", .Caption = "Contratos", .Dicionario = "CodigoFuncContr", .ConsultMultSelect = true,
     .Tipo = TnTipoValor::Intervalo},
    {.Alias = "Estabs", .Caption = "Filiais", .Dicionario = "CodigoEstab", .ConsultMultSelect = true,
     .Tipo = TnTipoValor::Intervalo},
    {.Alias = "Organs", .Caption = "Organogramas", .Dicionario = "ClassifOrgan", .ConsultMultSelect = true},
    {.Alias = "Sinds", .Caption = "Sindicatos", .Dicionario = "CodigoSind", .ConsultMultSelect = true,
     .Tipo = TnTipoValor::Intervalo},
    {.Alias = "TiposContrs", .Caption = "Tipos Contratos", .Dicionario = "TIPOCONTRATO_CODIGOTIPOCONTR",
     .ConsultMultSelect = true, .Tipo = TnTipoValor::Intervalo},
};

std::span<const ParamItemDef> TnmoxDPTabelaSalManut::FormParams() const { return Form; }

void TnmoxDPTabelaSalManut::DataModuleCreate() {
  TnDMDovodOroza::DataModuleCreate();
  // Each step keeps its own transaction.
  SetNaoCriarTrans(true);
  // Reajustar reads the bands by these names: two salary limits, then a percentage and a fixed
  // amount for each of the three salary parts.
  for (const char* c : {"Inicial", "final", "PercSal", "ValorSal", "PercCompl", "ValorCompl", "PercAntec",
                        "ValorAntec"})
    faixas_.AddField(c, ftFloat);
}

void TnmoxDPTabelaSalManut::AntesConfigurar(TnFrmVisual& form) {
  TnDMDovodOroza::AntesConfigurar(form);
  faixas_.Close();
  faixas_.CreateDataSet();
}

void TnmoxDPTabelaSalManut::DepoisConfigurar(TnFrmVisual& form) {
  SetMsgTreeExibir(true);
  TnDMDovodOroza::DepoisConfigurar(form);
  form.Caption = "Atualização Salarial";
  Item("OndeAtu").SetValue("1");
  form.CriarToolButton("LimparGrid", "Limpar registros da grid", 214, [this] { faixas_.EmptyDataSet(); }, "Ctrl+L");
  // The structure field is hidden, so its value comes from this external variable; if that is
  // blank the field is left as it was.
  const std::string estrut = Trim(PegarValorExternalVar("gCodigoEstrutSal"));
  if (!estrut.empty()) Item("CodigoEstrutSal").SetValue(IntToStr(Inteiro(estrut)));
  TnGradeTela& g = form.CriarGrade(&faixas_, "Faixas");
  g.Caption = "Faixas";
  g.PermiteIncluir = true;
  g.PermiteExcluir = true;
}

// The listed fields matter only to an adjustment, so they are locked while removal is chosen and
// opened again when it is switched off.
void TnmoxDPTabelaSalManut::npqDovodOrozaParamChange(TnpqParamItem& item) {
  TnDMDovodOroza::npqDovodOrozaParamChange(item);
  if (!SameText(item.Alias, "RemoverDados")) return;
  const bool ajuste = !Sim("RemoverDados");
  for (const char* a : {"Normativo", "Admitido", "Demitido", "AtuSal", "AtuCompl", "AtuAntec", "OndeAtu", "Arredondar"})
    EdEnabledField(a, ajuste);
}

// Anything but "1" is a no, including a parameter left blank, as Admitido and Demitido may be.
bool TnmoxDPTabelaSalManut::Sim(std::string_view alias) const { return Trim(Param(alias)) == "1"; }

// Returns conditions meant to be appended to an existing WHERE, and expects the outer query to
// name FUNCSALARIO as FS. Each EXISTS block ties its own table to the contract through the shared
// contrato text.
std::string TnmoxDPTabelaSalManut::Selecao(bool remocao) const {
  const std::string d = DataParaSQL(data_);
  const std::string contrato = " WHERE X.CODIGOEMPRESA = FS.CODIGOEMPRESA AND X.CODIGOFUNCCONTR = FS.CODIGOFUNCCONTR";
  std::string w = FilterInterval("FS.CODIGOEMPRESA",
                                 EmpresasGrupoCalculo(Inteiro(Param("CodigoGrupoProc")), Trim(Param("Empresas"))));
  w += FilterInterval("FS.CODIGOFUNCCONTR", Trim(Param("Funcs")));
  const std::string estabs = FilterInterval("X.CODIGOESTAB", Trim(Param("Estabs"))) +
                             FilterInterval("X.CLASSIFORGAN", Trim(Param("Organs")), tiString);
  // The workplace is looked up only when a branch or organisation filter was given. For an
  // adjustment, a transfer made on the date itself already counts; for a removal, the place held
  // before that date decides.
  if (!estabs.empty())
    w += " AND EXISTS(SELECT 1 FROM FUNCLOCAL X" + contrato +
         " AND X.DATATRANSF = (SELECT MAX(Y.DATATRANSF) FROM FUNCLOCAL Y WHERE Y.CODIGOEMPRESA = X.CODIGOEMPRESA AND "
         "Y.CODIGOFUNCCONTR = X.CODIGOFUNCCONTR AND Y.DATATRANSF " +
         (remocao ? "< " : "<= ") + d + ")" + estabs + ")";
  // Unlike the other two blocks this one is added even without a union filter, so a contract with
  // no FUNCSINDICATO row up to the date is left out.
  w += " AND EXISTS(SELECT 1 FROM FUNCSINDICATO X" + contrato +
       " AND X.DATAINICIAL = (SELECT MAX(Y.DATAINICIAL) FROM FUNCSINDICATO Y WHERE Y.CODIGOEMPRESA = X.CODIGOEMPRESA "
       "AND Y.CODIGOFUNCCONTR = X.CODIGOFUNCCONTR AND Y.DATAINICIAL <= " +
       d + ")" + FilterInterval("X.CODIGOSIND", Trim(Param("Sinds"))) + ")";
  const std::string tipos = FilterInterval("X.CODIGOTIPOCONTR", Trim(Param("TiposContrs")));
  if (!tipos.empty()) w += " AND EXISTS(SELECT 1 FROM FUNCCONTRATO X" + contrato + tipos + ")";
  return w;
}

void TnmoxDPTabelaSalManut::Executar() {
  TnDMDovodOroza::Executar();
  LimparMsgTreeLista();
  TnAviso aviso(GetMsgTreeLista());
  data_ = DateOf(Item("Data").GetAsDate());
  // Removal needs no bands, while an adjustment without any would have no increments to apply.
  if (!faixas_.IsEmpty() || Sim("RemoverDados")) {
    DoProcess(aviso);
  } else {
    aviso.AddErro("Necessário Informar faixas de salário para a atualização!");
    aviso.AddMensagemFinal(ntMsgIncosistencia, "Nenhum processo foi executado!");
  }
  // Remover returns early on errors instead of throwing, so its messages still reach this listing.
  aviso.Listar();
}

void TnmoxDPTabelaSalManut::DoProcess(TnAviso& aviso) {
  // A band still being typed is not yet part of the dataset; posting it first lets the search in
  // Reajustar see it.
  if (faixas_.State() == TDataSetState::dsEdit || faixas_.State() == TDataSetState::dsInsert) faixas_.Post();
  if (Sim("RemoverDados"))
    Remover(aviso);
  else
    Reajustar(aviso);
}

// Checks for calculations first, then deletes the contracts' salary rows, then the table periods
// nobody uses any more. Each delete commits by itself, so if the second one fails the salary rows
// are already gone and only the table periods remain.
void TnmoxDPTabelaSalManut::Remover(TnAviso& aviso) {
  // The same text drives the check and the delete, so the rows tested for use are the very rows
  // that would be removed.
  const std::string condicao =
      " WHERE FS.CODIGOMOTIVO = " + ValorParaSQL(Variant(Inteiro(Param("CodigoMotivo")))) +
      " AND FS.DATAINICIAL = " + DataParaSQL(data_) +
      " AND FS.CODIGOESTRUTSAL = " + ValorParaSQL(Variant(Inteiro(Param("CodigoEstrutSal")))) +
      " AND FS.CODIGOTABSAL BETWEEN " + ValorParaSQL(Variant(Inteiro(Param("TabIni")))) + " AND " +
      ValorParaSQL(Variant(Inteiro(Param("TabFim")))) + Selecao(true);
  // A calculation is tied to a salary row by contract and salary date, as FUNCPERCALCULO is joined
  // on DATASALARIO.
  auto usados = ExecutarSQL(
      "SELECT FS.CODIGOEMPRESA, FS.CODIGOFUNCCONTR, FPC.CODIGOPERCALCULO FROM FUNCSALARIO FS JOIN FUNCPERCALCULO FPC "
      "ON FPC.CODIGOEMPRESA = FS.CODIGOEMPRESA AND FPC.CODIGOFUNCCONTR = FS.CODIGOFUNCCONTR AND FPC.DATASALARIO = "
      "FS.DATAINICIAL" +
      condicao + " ORDER BY FS.CODIGOEMPRESA, FS.CODIGOFUNCCONTR, FPC.CODIGOPERCALCULO");
  // A single calculation in use cancels the whole removal, also for contracts that have none. Each
  // one is listed as company, contract and calculation padded with zeros, such as "0000012 000345
  // 007".
  if (!usados->IsEmpty()) {
    std::string lista;
    for (usados->First(); !usados->Eof(); usados->Next())
      lista += "\r\n" + PreencherEsquerda(usados->Fields(0)->AsString(), 7, "0") + " " +
               PreencherEsquerda(usados->Fields(1)->AsString(), 6, "0") + " " +
               PreencherEsquerda(usados->Fields(2)->AsString(), 3, "0");
    aviso.AddErro("Existe(m) cálculo(s) utilizando esta informação. Não poderá ser excluído antes de excluir em "
                  "Utilitários / Ficha Financeira (Digitação)." +
                  lista);
    aviso.AddMensagemFinal(ntMsgAviso, "Nenhum dado foi excluído, processo cancelado");
    return;
  }
  try {
    TTransacao t(nDMConexao(), 1);
    ExecutarSQLDireto("DELETE FROM FUNCSALARIO FS" + condicao);
    t.Commit();
  } catch (const std::exception& e) {
    aviso.AddErro(std::string("Não foi possível excluir o Histórico de Salário - ") + e.what());
    return;
  }
  try {
    TTransacao t(nDMConexao(), 1);
    // Must come after the first delete has been committed, because NOT EXISTS keeps each period
    // that a salary row still points to, for instance one of a contract outside the filters. The
    // table code is handled as a number in FUNCSALARIO and as text here, hence the CAST.
    ExecutarSQLDireto(
        "DELETE FROM TABELASALPER TP WHERE TP.DATAINICIAL = " + DataParaSQL(data_) + " AND TP.CODIGOESTRUTSAL = " +
        ValorParaSQL(Variant(Inteiro(Param("CodigoEstrutSal")))) + " AND TP.CODIGOMOTIVO = " +
        ValorParaSQL(Variant(Inteiro(Param("CodigoMotivo")))) + " AND TP.CODIGOTABSAL BETWEEN " +
        ValorParaSQL(Variant(Trim(Param("TabIni")))) + " AND " + ValorParaSQL(Variant(Trim(Param("TabFim")))) +
        " AND NOT EXISTS(SELECT 1 FROM FUNCSALARIO FS WHERE FS.DATAINICIAL = TP.DATAINICIAL AND FS.CODIGOESTRUTSAL "
        "= TP.CODIGOESTRUTSAL AND FS.CODIGOMOTIVO = TP.CODIGOMOTIVO AND CAST(FS.CODIGOTABSAL AS VARCHAR(20)) = "
        "TP.CODIGOTABSAL)");
    t.Commit();
  } catch (const std::exception& e) {
    aviso.AddErro(std::string("Não foi possível excluir registros da Tabela de Salário - ") + e.what());
    return;
  }
  // Reached only when both deletes have been committed; the early returns above skip it.
  const int empresa = Inteiro(PegarValorExternalVar("gCodigoEmpresa"));
  for (const char* m : {"TnMoxDMFuncSalario", "TnMoxDCFuncSalario", "TnMoxDMTabelaSalPer", "TnMoxDCTabelaSalPer"})
    AtualizarDM(m, {}, empresa);
  aviso.AddMensagemFinal(ntMsgInformacao, "Concluído");
}

// For each salary table it takes the period in force, finds the band of its salary, works out the
// new values, inserts a salary row for each selected contract and then the new table period.
// Everything shares one transaction, so an exception at any contract leaves the commit unreached
// for all of them.
void TnmoxDPTabelaSalManut::Reajustar(TnAviso& aviso) {
  const int estrut = Inteiro(Param("CodigoEstrutSal"));
  const int motivo = Inteiro(Param("CodigoMotivo"));
  const int ondeAtu = Inteiro(Param("OndeAtu"));
  // A blank or invalid step becomes 0, which switches the rounding off further down.
  const double passo = StrToFloatDef(Trim(Param("Arredondar")), 0);
  const TDateTime primMes = StartOfTheMonth(data_), fimMes = DateOf(EndOfTheMonth(data_));
  const Variant d = Variant::FromDate(data_);
  TTransacao transacao(nDMConexao(), 1);
  // Picks, for each table, the newest period starting on or before the date; periods that start
  // later are ignored.
  auto tabelas = ExecutarSQL(
      "SELECT P.CODIGOTABSAL, P.DATAINICIAL, P.VALORSAL, P.COMPLSAL, P.ANTECSAL, P.TIPOSALARIO FROM TABELASALPER P "
      "WHERE P.CODIGOESTRUTSAL = :E AND P.CODIGOTABSAL BETWEEN :I AND :F AND P.DATAINICIAL = (SELECT "
      "MAX(Q.DATAINICIAL) FROM TABELASALPER Q WHERE Q.CODIGOESTRUTSAL = P.CODIGOESTRUTSAL AND Q.CODIGOTABSAL = "
      "P.CODIGOTABSAL AND Q.DATAINICIAL <= :D) ORDER BY P.CODIGOTABSAL",
      VarArrayOf({estrut, Trim(Param("TabIni")), Trim(Param("TabFim")), d}));
  for (tabelas->First(); !tabelas->Eof(); tabelas->Next()) {
    const double sal = Num(tabelas->FieldByName("VALORSAL"));
    bool achou = false;
    // Takes the first band whose upper limit is not below the salary, so the bands have to stand
    // in ascending order in the grid. The cursor stays on the band found, and the increments below
    // are read from it.
    for (faixas_.First(); !faixas_.Eof(); faixas_.Next())
      if (!(Num(faixas_.FieldByName("final")) < sal)) {
        achou = true;
        break;
      }
    // Leaves the table alone when the salary is above all bands or falls in a gap: with bands 0 to
    // 1000 and 1200 to 2000, a salary of 1100 stops at the second band, whose start is too high.
    if (!achou || Num(faixas_.FieldByName("Inicial")) > sal) continue;
    const std::string tabela = Trim(tabelas->FieldByName("CODIGOTABSAL")->AsString());
    double compl_ = Num(tabelas->FieldByName("COMPLSAL")), antec = Num(tabelas->FieldByName("ANTECSAL"));
    double vSal = sal;
    const bool jaExiste = Data(tabelas->FieldByName("DATAINICIAL")) == data_;
    // The increments stay 0 when a period already exists at the date, so a second run does not
    // apply the percentage again. Otherwise each is percentage plus fixed amount: 2000 with
    // PercSal 5 and ValorSal 30 gives 2000 * 5 / 100 + 30 = 130.
    double incSal = 0, incCompl = 0, incAntec = 0;
    if (jaExiste) {
      aviso.AddAviso("Tabela Salarial já existente. As alterações foram com base nesta tabela.");
    } else {
      // Only the values chosen receive their increments.
      if (Sim("AtuSal")) incSal = sal * Num(faixas_.FieldByName("PercSal")) / 100 + Num(faixas_.FieldByName("ValorSal"));
      if (Sim("AtuCompl"))
        incCompl = compl_ * Num(faixas_.FieldByName("PercCompl")) / 100 + Num(faixas_.FieldByName("ValorCompl"));
      if (Sim("AtuAntec"))
        incAntec = antec * Num(faixas_.FieldByName("PercAntec")) / 100 + Num(faixas_.FieldByName("ValorAntec"));
    }
    // Decides which part receives the increments. With 2000, 300 and 100 and increments of 130, 15
    // and 5, option 1 gives 2130, 315 and 105; option 2 gathers everything into a salary of 2550
    // and clears the other two; option 3 gives 2150 and leaves 300 and 100 as they are.
    switch (ondeAtu) {
      case 1: vSal += incSal; compl_ += incCompl; antec += incAntec; break;
      case 2: vSal = vSal + compl_ + antec + incSal + incCompl + incAntec; compl_ = 0; antec = 0; break;
      case 3: vSal += incSal + incCompl + incAntec; break;
      case 4: compl_ += incSal + incCompl + incAntec; break;
      case 5: antec += incSal + incCompl + incAntec; break;
      default: break;
    }
    // Rounding applies only to tables of salary type 1, and to each part separately, so the total
    // may rise by more than one step.
    if (Int(tabelas->FieldByName("TIPOSALARIO")) == 1 && passo > 0) {
      vSal = Arredondar(vSal, passo);
      compl_ = Arredondar(compl_, passo);
      antec = Arredondar(antec, passo);
    }
    // Stored as PERCAUMENTO on the contract rows; it is the band's percentage, not the ratio
    // between the old and the new salary.
    const double percSal = Num(faixas_.FieldByName("PercSal"));
    // Finds each contract's newest salary row up to the date first, whatever its table, and then
    // requires it to be on this one, so a contract that has since moved to another table is not
    // adjusted here. Contracts admitted on or after the date, or dismissed before its month began,
    // are left out.
    auto contratos = ExecutarSQL(
        "SELECT FS.CODIGOEMPRESA, FS.CODIGOFUNCCONTR, FS.TIPOSALARIO, FS.DATAINICIAL, FS.SALCARNE, FC.DATAADM, "
        "FC.DATADEM, FC.CATEGORIA, FP.DATANASC FROM FUNCSALARIO FS JOIN FUNCCONTRATO FC ON FC.CODIGOEMPRESA = "
        "FS.CODIGOEMPRESA AND FC.CODIGOFUNCCONTR = FS.CODIGOFUNCCONTR JOIN FUNCPESSOA FP ON FP.CODIGOFUNCPESSOA = "
        "FC.CODIGOFUNCPESSOA WHERE FS.CODIGOESTRUTSAL = :E AND FS.CODIGOTABSAL = :T AND FS.DATAINICIAL = (SELECT "
        "MAX(F2.DATAINICIAL) FROM FUNCSALARIO F2 WHERE F2.CODIGOEMPRESA = FS.CODIGOEMPRESA AND F2.CODIGOFUNCCONTR = "
        "FS.CODIGOFUNCCONTR AND F2.DATAINICIAL <= :D) AND FS.SEQ = (SELECT MAX(F3.SEQ) FROM FUNCSALARIO F3 WHERE "
        "F3.CODIGOEMPRESA = FS.CODIGOEMPRESA AND F3.CODIGOFUNCCONTR = FS.CODIGOFUNCCONTR AND F3.DATAINICIAL = "
        "FS.DATAINICIAL) AND FC.DATAADM < :D AND (FC.DATADEM IS NULL OR FC.DATADEM >= :PRIMMES)" +
            Selecao(false) + " ORDER BY FS.CODIGOEMPRESA, FS.CODIGOFUNCCONTR",
        VarArrayOf({estrut, Inteiro(tabela), d, Variant::FromDate(primMes)}));
    for (contratos->First(); !contratos->Eof(); contratos->Next()) {
      const int empresa = Int(contratos->FieldByName("CODIGOEMPRESA"));
      const int contrato = Int(contratos->FieldByName("CODIGOFUNCCONTR"));
      const TDateTime adm = Data(contratos->FieldByName("DATAADM"));
      const TDateTime dem = Data(contratos->FieldByName("DATADEM"));
      // For a date of 15/05, a contract admitted on 10/05 is skipped unless Admitido is "1". The
      // next line treats dismissals within the month the same way, while a dismissal in a later
      // month does not matter.
      if (!Sim("Admitido") && adm >= primMes && adm <= fimMes) continue;
      if (!Sim("Demitido") && dem != 0 && dem >= primMes && dem <= fimMes) continue;
      // A contract that already has a salary row at the date is passed over, so repeating the run
      // does not add a second one.
      if (Data(contratos->FieldByName("DATAINICIAL")) == data_) continue;
      // Starts again from the table's salary for each contract, so one contract's normative does
      // not carry over to the next.
      double salario = vSal;
      if (Sim("Normativo")) {
        const Variant chave = VarArrayOf({empresa, contrato, d});
        // Reads the value in force at the date from a history table, or 0 if there is none. Table
        // and column are joined into the SQL text and must be plain names, while the key goes in
        // as parameters.
        auto ultimo = [&](const char* tabelaHist, const char* coluna) {
          auto q = ExecutarSQL(std::string("SELECT ") + coluna + " FROM " + tabelaHist +
                                   " H WHERE H.CODIGOEMPRESA = :E AND H.CODIGOFUNCCONTR = :C AND H.DATAINICIAL = "
                                   "(SELECT MAX(H2.DATAINICIAL) FROM " +
                                   tabelaHist +
                                   " H2 WHERE H2.CODIGOEMPRESA = H.CODIGOEMPRESA AND H2.CODIGOFUNCCONTR = "
                                   "H.CODIGOFUNCCONTR AND H2.DATAINICIAL <= :D)",
                               chave);
          return q->IsEmpty() ? 0 : Int(q->Fields(0));
        };
        TnContratoReajuste c;
        c.CodigoCargo = ultimo("FUNCCARGO", "CODIGOCARGO");
        c.CodigoEscala = ultimo("FUNCESCALA", "CODIGOESCALA");
        c.Categoria = Trim(contratos->FieldByName("CATEGORIA")->AsString());
        const TDateTime nasc = Data(contratos->FieldByName("DATANASC"));
        // Without a birth date the age is 0, and a line that tests the age then compares against
        // 0.
        c.Idade = nasc == 0 ? 0 : std::abs(YearsBetween(nasc, data_));
        int diasAfast = 0;
        auto afast = ExecutarSQL("SELECT DATAAFAST, DATATERMINO FROM AFASTAMENTO WHERE CODIGOEMPRESA = :E AND "
                                 "CODIGOFUNCCONTR = :C AND DATAAFAST <= :D",
                                 chave);
        for (afast->First(); !afast->Eof(); afast->Next()) {
          const TDateTime ini = Data(afast->FieldByName("DATAAFAST"));
          const TDateTime fim = Data(afast->FieldByName("DATATERMINO"));
          // An absence with no end date is counted up to the adjustment date. One from 01/04 to
          // 11/04 adds 10 days.
          diasAfast += static_cast<int>((fim == 0 ? data_ : fim) - ini);
        }
        c.MesesServico = MesesServico(adm, data_, diasAfast);
        const int sind = ultimo("FUNCSINDICATO", "CODIGOSIND");
        // The outer join keeps a normative that has no detail lines: its SALARIONORMAT is null,
        // reads as 0 and leads to the basic value. The ordering matters because the lines are
        // applied one after another.
        auto normas = ExecutarSQL(
            "SELECT SN.NORMATBASICO, ND.SALARIONORMAT, SN.CARGOFUNCAO, SN.CATEGORIA AS CATEGORIABLN, SN.ESCALA, "
            "SN.IDADE, SN.TEMPOSERVICO, ND.CODIGOCARGO, ND.CATEGORIA, ND.CODIGOESCALA, ND.SINALANOS, ND.ANOS, "
            "ND.SINALMESES, ND.MESES FROM SINDNORMATIVO SN LEFT JOIN NORMATIVODET ND ON ND.CODIGOSINDDISSIDIO = "
            "SN.CODIGOSINDDISSIDIO AND ND.CODIGOSIND = SN.CODIGOSIND AND ND.DATAINICIAL = SN.DATAINICIAL WHERE "
            "SN.CODIGOSIND = :S AND SN.DATAINICIAL = (SELECT MAX(B.DATAINICIAL) FROM SINDNORMATIVO B WHERE "
            "B.CODIGOSIND = SN.CODIGOSIND AND B.DATAINICIAL <= :D) ORDER BY SN.CODIGOSINDDISSIDIO, ND.SEQ",
            VarArrayOf({sind, d}));
        std::vector<TnNormativoReajuste> linhas;
        for (normas->First(); !normas->Eof(); normas->Next()) {
          TnNormativoReajuste n;
          n.NormatBasico = Num(normas->FieldByName("NORMATBASICO"));
          n.SalarioNormat = Num(normas->FieldByName("SALARIONORMAT"));
          n.CargoFuncao = Marcado(normas->FieldByName("CARGOFUNCAO"));
          n.CategoriaBln = Marcado(normas->FieldByName("CATEGORIABLN"));
          n.Escala = Marcado(normas->FieldByName("ESCALA"));
          n.Idade = Marcado(normas->FieldByName("IDADE"));
          n.TempoServico = Marcado(normas->FieldByName("TEMPOSERVICO"));
          n.CodigoCargo = Int(normas->FieldByName("CODIGOCARGO"));
          n.Categoria = Trim(normas->FieldByName("CATEGORIA")->AsString());
          n.CodigoEscala = Int(normas->FieldByName("CODIGOESCALA"));
          n.SinalAnos = Int(normas->FieldByName("SINALANOS"));
          n.Anos = Int(normas->FieldByName("ANOS"));
          n.SinalMeses = Int(normas->FieldByName("SINALMESES"));
          n.Meses = Int(normas->FieldByName("MESES"));
          linhas.push_back(n);
        }
        salario = AplicarNormativosReajuste(salario, linhas, c);
      }
      // The next sequence of the contract at the date.
      const int seq = ExecutarSQL("SELECT COALESCE(MAX(SEQ), 0) + 1 FROM FUNCSALARIO WHERE CODIGOEMPRESA = :E AND "
                                  "CODIGOFUNCCONTR = :C AND DATAINICIAL = :D",
                                  VarArrayOf({empresa, contrato, d}))
                          ->Fields(0)
                          ->AsInteger();
      ExecutarSQLDireto(
          "INSERT INTO FUNCSALARIO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, SEQ, TIPOSALARIO, VALORSAL, "
          "COMPLSAL, ANTECSAL, SALCARNE, CODIGOMOTIVO, DESCRSAL, PERCAUMENTO, CODIGOESTRUTSAL, CODIGOTABSAL) VALUES "
          "(:E, :C, :D, :S, :TS, :V, :CO, :A, :SC, :M, :DS, :P, :ES, :T)",
          VarArrayOf({empresa, contrato, d, seq, Int(contratos->FieldByName("TIPOSALARIO")), salario, compl_, antec,
                      contratos->FieldByName("SALCARNE")->AsVariant(), motivo, Trim(Param("DescrSal")), percSal,
                      estrut, Inteiro(tabela)}));
    }
    // Stores the table's own value, vSal, and not a salary raised by a contract's normative. The
    // period is written even if no contract was selected.
    if (!jaExiste)
      ExecutarSQLDireto(
          "INSERT INTO TABELASALPER (CODIGOESTRUTSAL, CODIGOTABSAL, DATAINICIAL, TIPOSALARIO, VALORSAL, COMPLSAL, "
          "ANTECSAL, CODIGOMOTIVO) VALUES (:E, :T, :D, :TS, :V, :C, :A, :M)",
          VarArrayOf({estrut, tabela, d, Int(tabelas->FieldByName("TIPOSALARIO")), vSal, compl_, antec, motivo}));
  }
  // The only commit of the adjustment, covering all tables and contracts; the data modules are
  // updated after it.
  transacao.Commit();
  const int empresa = Inteiro(PegarValorExternalVar("gCodigoEmpresa"));
  for (const char* m : {"TnMoxDMFuncSalario", "TnMoxDCFuncSalario", "TnMoxDMTabelaSalPer", "TnMoxDCTabelaSalPer"})
    AtualizarDM(m, {}, empresa);
  aviso.AddMensagemFinal(ntMsgInformacao, "Concluído");
}

PL_REGISTER_CLASS(TnmoxDPTabelaSalManut);

}  // namespace staffdesk
