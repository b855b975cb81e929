#include "staffdesk/salaryhistory/nMoxDPLancSalario.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <utility>

#include "platform/core/ClassRegistry.h"
#include "platform/core/Exceptions.h"
#include "platform/core/ExternalVars.h"
#include "platform/core/Format.h"
#include "platform/core/Interrupcao.h"
#include "platform/core/ModeFlags.h"
#include "platform/core/PercentualAumento.h"
#include "platform/core/PontoDeEspera.h"
#include "platform/core/Rounding.h"
#include "platform/core/StrUtils.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SQLDataSet.h"
#include "platform/db/SqlFiltros.h"
#include "platform/screens/Excecoes.h"
#include "platform/screens/Grade.h"
#include "platform/screens/Painel.h"
#include "platform/screens/expr/FieldExpressionFunctions.h"
#include "platform/ui/Dialogos.h"
#include "staffdesk/events/EventosMultiplosComum.h"
#include "staffdesk/salaryadjust/ReajusteSalarioRegras.h"

using namespace pl;

namespace staffdesk {

namespace {
// The grid's amounts and the names the clerk is told.
constexpr std::pair<const char*, const char*> kCamposValor[] = {{"VALORSAL", "Salário (VALORSAL)"},
                                                                {"COMPLSAL", "Complemento (COMPLSAL)"},
                                                                {"ANTECSAL", "Antecipação (ANTECSAL)"},
                                                                {"SALCARNE", "Salário Carnê (SALCARNE)"}};
}  // namespace

// --- next sequences ------------------------------------------------------------------

namespace {

std::unique_ptr<TnClientDataSet> ListaSeq(std::string_view tabela, std::string_view colunaSeq,
                                          std::string_view grupoExtra, std::string_view empresas,
                                          std::string_view contratos, TDateTime desde = 0) {
  const std::string emp(Trim(empresas));
  if (emp.empty()) throw Exception("TnUtilSalario.ListaProximaSeq: informe as empresas.");
  const std::string sql = "SELECT CODIGOEMPRESA,  CODIGOFUNCCONTR,  DATAINICIAL, " + std::string(grupoExtra) +
                          " COALESCE(MAX(" + std::string(colunaSeq) + "), 0) + 1 AS SEQUENCIAL FROM " +
                          std::string(tabela) + " WHERE " + FilterInterval("CODIGOEMPRESA", emp, tiNumeric, 0, false) +
                          "  " + FilterInterval("CODIGOFUNCCONTR", Trim(contratos)) +
                          (desde > 0 ? " AND DATAINICIAL >= " + DataParaSQL(desde) : std::string()) +
                          " GROUP BY CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL" +
                          (grupoExtra.empty() ? "" : ", CODIGOPROFTIPOAULA");
  auto ds = ExecutarSQL(sql);
  ds->SetIndexFieldNames(grupoExtra.empty() ? "CODIGOEMPRESA;CODIGOFUNCCONTR;DATAINICIAL"
                                            : "CODIGOEMPRESA;CODIGOFUNCCONTR;DATAINICIAL;CODIGOPROFTIPOAULA");
  return ds;
}

int TipoAlteracaoMotivo(int motivo) {
  const Variant v = nDMSQLDataSet().PegarValorCampo("MOTIVO", "TIPOALTERACAO", "CODIGOMOTIVO = " + IntToStr(motivo));
  return v.IsClear() ? 0 : v.AsInteger();
}

std::string DescricaoMotivo(int motivo) {
  // The field-expression function when the plug-ins offer it; the same read otherwise.
  if (FieldExpressionFunctions().HasFunction("PEGADESCRICAOMOTIVO")) {
    const Variant v = FieldExpressionFunctions().Call("PEGADESCRICAOMOTIVO", {IntToStr(motivo)});
    return v.IsClear() ? std::string() : v.AsString();
  }
  const Variant v = nDMSQLDataSet().PegarValorCampo("MOTIVO", "DESCRMOTIVO", "CODIGOMOTIVO = " + IntToStr(motivo));
  return v.IsClear() ? std::string() : v.AsString();
}

bool TemData(const TField& f) { return !f.IsNull() && f.AsDateTime() > 0; }

constexpr const char* kInsertFuncSalario =
    "INSERT INTO FUNCSALARIO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOESTRUTSAL, CODIGOTABSAL, DATAINICIAL, SEQ, "
    "CODIGOMOTIVO, TIPOSALARIO, VALORSAL, COMPLSAL, ANTECSAL, SALCARNE, PERCAUMENTO, DATAEFEITO) VALUES "
    "(:CODIGOEMPRESA, :CODIGOFUNCCONTR, :CODIGOESTRUTSAL, :CODIGOTABSAL, :DATAINICIAL, :SEQ, :CODIGOMOTIVO, "
    ":TIPOSALARIO, :VALORSAL, :COMPLSAL, :ANTECSAL, :SALCARNE, :PERCAUMENTO, :DATAEFEITO)";
// Rows written together; a question, a teacher's class rows or the end of the walk write them sooner.
constexpr std::size_t kLinhasPorLote = 1000;

}  // namespace

std::unique_ptr<TnClientDataSet> TnUtilSalario::ListaProximaSeq(std::string_view empresas,
                                                                std::string_view contratos) {
  return ListaSeq("FUNCSALARIO", "SEQ", "", empresas, contratos);
}

std::unique_ptr<TnClientDataSet> TnUtilSalario::ListaProximaSeq(std::string_view empresas, std::string_view contratos,
                                                                TDateTime desde) {
  return ListaSeq("FUNCSALARIO", "SEQ", "", empresas, contratos, desde);
}

std::unique_ptr<TnClientDataSet> TnUtilSalario::ListaProximaSeqProf(std::string_view empresas,
                                                                    std::string_view contratos) {
  return ListaSeq("FUNCSALARIOPROF", "SEQFUNCSALARIO", " CODIGOPROFTIPOAULA,", empresas, contratos);
}

void ImportarFuncSalarioProf(int empresa, int contrato, TDateTime data, int seq) {
  const Variant d = Variant::FromDate(data);
  if (!nDMSQLDataSet().PegarTemRegistro("FUNCSALARIO", "SEQ",
                                        "CODIGOEMPRESA = " + IntToStr(empresa) + " AND CODIGOFUNCCONTR = " +
                                            IntToStr(contrato) + " AND DATAINICIAL = " + DataParaSQL(data) +
                                            " AND SEQ = " + IntToStr(seq)))
    return;
  ExecutarSQLDireto(
      "INSERT INTO FUNCSALARIOPROF (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, SEQFUNCSALARIO, CODIGOPROFTIPOAULA, "
      "VALORAULA) "
      "SELECT T.CODIGOEMPRESA, T.CODIGOFUNCCONTR, CAST(:DATA AS DATE), CAST(:SEQ AS INTEGER), T.CODIGOPROFTIPOAULA, "
      "       COALESCE((SELECT MAX(P.VALORAULA) FROM FUNCSALARIOPROF P "
      "                  WHERE P.CODIGOEMPRESA = T.CODIGOEMPRESA AND P.CODIGOFUNCCONTR = T.CODIGOFUNCCONTR "
      "                    AND P.CODIGOPROFTIPOAULA = T.CODIGOPROFTIPOAULA "
      "                    AND P.DATAINICIAL = (SELECT MAX(P2.DATAINICIAL) FROM FUNCSALARIOPROF P2 "
      "                                          WHERE P2.CODIGOEMPRESA = T.CODIGOEMPRESA "
      "                                            AND P2.CODIGOFUNCCONTR = T.CODIGOFUNCCONTR "
      "                                            AND P2.CODIGOPROFTIPOAULA = T.CODIGOPROFTIPOAULA "
      "                                            AND P2.DATAINICIAL < :DATA)), 0) "
      "  FROM (SELECT DISTINCT FCP.CODIGOEMPRESA, FCP.CODIGOFUNCCONTR, FCP.CODIGOPROFTIPOAULA FROM FUNCCONTRATOPROF FCP "
      "         WHERE FCP.CODIGOEMPRESA = :EMPRESA AND FCP.CODIGOFUNCCONTR = :CONTRATO AND FCP.DATAINICIAL <= :DATA "
      "           AND (FCP.DATAFINAL IS NULL OR FCP.DATAFINAL >= :DATA)) T",
      VarArrayOf({d, seq, empresa, contrato}));
}

bool MotivoExigeDataEfeito(int tipoAlteracao) {
  return tipoAlteracao == 1 || tipoAlteracao == 2 || tipoAlteracao == 3 || tipoAlteracao == 4 || tipoAlteracao == 6;
}

// --- the screen --------------------------------------------------------------------------

void TnMoxDPLancSalario::GerarPrincAction(const TnClassInfo& c, TnActionList& l, const TnNotifyEvent& e) {
  TnAction& a = NovaAction(c, l, e);
  a.Category = "02 Funcionários\\030 Históricos\\155 Salário";
  a.SetCaption("Lançamentos");
  a.MenuIndex = 15;
}

const ParamItemDef TnMoxDPLancSalario::Form[] = {
    {.Alias = "pCodigoEmpresa", .Caption = "Empresa", .Dicionario = "CodigoEmpresa"},
    {.Alias = "pDataOpcao", .Caption = "Data Opção", .Dicionario = "DICDATA", .CtrlType = ntcActData,
     .Hint = "Data do lançamento", .Requerid = true},
    {.Alias = "pDataEfeito", .Caption = "Data Efeito", .Dicionario = "DICDATAEFEITOSAL", .Hint = "Data Inicial Efeito"},
    {.Alias = "pCodigoFuncContr", .Caption = "Funcionários", .Dicionario = "CodigoFuncContr",
     .ConsultMultSelect = true, .Hint = "Contrato do Empregado", .Tipo = TnTipoValor::Intervalo},
    {.Alias = "pTipoContrato", .Caption = "Tipo Contrato", .Dicionario = "TIPOCONTRATO_CODIGOTIPOCONTR",
     .ConsultMultSelect = true, .Tipo = TnTipoValor::Intervalo},
    {.Alias = "pTipoSal", .Caption = "Tipo Salário", .CtrlType = ntcCheckListBox,
     .CtrlNameValues = "Mensal=1;Comissão=2;Aula=3;Diário=4;Hora=5;Tarefa=6;Bolsista=7"},
};

std::span<const ParamItemDef> TnMoxDPLancSalario::FormParams() const { return Form; }

void TnMoxDPLancSalario::DataModuleCreate() {
  TnDMDovodOrozaTab::DataModuleCreate();
  // Each row is written at once on its own: rows saved before a failure stay.
  SetNaoCriarTrans(true);
  SetDBGridReadOnly(false);
  SetActionGravar(true);
  SetActionCancelar(true);
  salarios_.AddField("CodigoEmpresa", ftInteger);
  salarios_.AddField("CodigoFuncContr", ftInteger);
  salarios_.AddField("NomeFunc", ftString, 100);
  salarios_.AddField("CodigoMotivo", ftInteger);
  salarios_.AddField("DescrMotivo", ftString, 60);
  salarios_.AddField("DataInicial", ftDate);
  salarios_.AddField("DataOpcao", ftDate);
  salarios_.AddField("DataEfeito", ftDate);
  salarios_.AddField("TipoSalario", ftInteger);
  salarios_.AddField("VALORSAL", ftFloat);
  salarios_.AddField("PercAumento", ftFloat);
  salarios_.AddField("COMPLSAL", ftFloat);
  salarios_.AddField("ANTECSAL", ftFloat);
  salarios_.AddField("SALCARNE", ftFloat);
  salarios_.AddField("Alterado", ftInteger);
  salarios_.AddField("TipoSalarioAnterior", ftInteger);
  salarios_.AddField("Seq", ftInteger);
  nDatasource = &salarios_;
}

void TnMoxDPLancSalario::AntesConfigurar(TnFrmVisual& form) {
  TnDMDovodOrozaTab::AntesConfigurar(form);
  salarios_.Close();
  salarios_.CreateDataSet();
  // Rows in contract order, found by bisection when a grid file names them.
  salarios_.SetIndexFieldNames("CodigoFuncContr");
}

void TnMoxDPLancSalario::DepoisConfigurar(TnFrmVisual& form) {
  TnDMDovodOrozaTab::DepoisConfigurar(form);
  SetDBGridOrdenar(true);
  SetDBGridConfirmaExclusao(false);
  SetPesquisa(false);
  SetMsgTreeExibir(true);
  // Rows of this grid are never deleted from the keyboard.
  if (!EhCloud()) form.CriarToolButton("DeletarGrid", "Excluir", -1, [] {}, "Ctrl+Del").Visible = false;
  empresa_ = StrToIntDef(PegarValorExternalVar("gCodigoEmpresaAtiva"), 0);
  if (empresa_ == 0) empresa_ = StrToIntDef(PegarValorExternalVar("gCodigoEmpresa"), 0);
  if (empresa_ > 0 && Param("pCodigoEmpresa").empty()) Item("pCodigoEmpresa").SetValue(IntToStr(empresa_));
  SetMostrarParams("pDataOpcao");
  CriarTab("Definir Salários");

  TnGradeTela& g = form.CriarGrade(&salarios_);
  g.Caption = "Definir Salários";
  g.SetChave("CodigoFuncContr");
  g.SetColunasReadOnly("CodigoEmpresa;NomeFunc;DescrMotivo;DataInicial;DataOpcao;PercAumento;Alterado;"
                       "TipoSalarioAnterior;Seq");
  g.SetColunasOcultas("CodigoEmpresa;DataOpcao;Alterado;TipoSalarioAnterior;Seq");
  g.SetCampoMarca("Alterado");
  // Cents, never rounded; a file line that records a salary gives it.
  g.SetColunasEmCentavos("VALORSAL;COMPLSAL;ANTECSAL;SALCARNE");
  g.ExigirColunasNoArquivo("VALORSAL", true);
  g.OnChange = [this](TField& campo) { AposEditar(campo); };
  g.BeforePost = [this](TnClientDataSet& ds) {
    // A salary kind of the list and a salary above zero (zero only for the
    // kinds paid by commission, class or task); refused on the line.
    TField* tipo = ds.FieldByName("TipoSalario");
    const int t = tipo->IsNull() ? 0 : tipo->AsInteger();
    if (!tipo->IsNull() && (t < 1 || t > 7))
      throw EnField(*tipo, "Tipo Salário " + IntToStr(t) + " inválido: informe de 1 a 7 (Mensal=1; Comissão=2; "
                           "Aula=3; Diário=4; Hora=5; Tarefa=6; Bolsista=7).");
    TField* valor = ds.FieldByName("VALORSAL");
    const bool podeZero = t == 2 || t == 3 || t == 6;
    if (!valor->IsNull() && (valor->AsFloat() < 0 || (valor->AsFloat() == 0 && !podeZero)))
      throw EnField(*valor, "Salário " + FormatFloat("#,##0.00", valor->AsFloat()) +
                                " inválido: informe um valor maior que zero.");
    // A reason the salary row stores must be registered (0: the line is not
    // written); a database without reasons registers none to compare with,
    // as the panel's codes.
    TField* motivo = ds.FieldByName("CodigoMotivo");
    if (!motivo->IsNull() && motivo->AsInteger() != 0 && !MotivoCadastrado(motivo->AsInteger()))
      throw EnField(*motivo, "Motivo " + IntToStr(motivo->AsInteger()) + " não cadastrado.");
    // The amounts as the calculation holds them, refused on the line before anything is stored.
    for (const auto& [coluna, nome] : kCamposValor) {
      TField* f = ds.FieldByName(coluna);
      if (f->IsNull()) continue;
      if (const std::string recusa = RecusaValorSalario(nome, f->AsFloat()); !recusa.empty())
        throw EnField(*f, recusa);
    }
    // The effect date is kept only for the reasons that take one.
    TField* efeito = ds.FieldByName("DataEfeito");
    if (!efeito->IsNull() && !MotivoExigeDataEfeito(Motivo(ds.FieldByName("CodigoMotivo")->AsInteger()).first))
      efeito->Clear();
  };
  SetTemAlteracao(false);
}

void TnMoxDPLancSalario::AposEditar(TField& campo) {
  if (SameText(campo.FieldName(), "CodigoMotivo")) {
    const int motivo = campo.AsInteger();
    salarios_.FieldByName("DescrMotivo")->SetAsString(Motivo(motivo).second);
    if (!MotivoExigeDataEfeito(Motivo(motivo).first)) salarios_.FieldByName("DataEfeito")->Clear();
  }
  SetTemAlteracao(true);
}

void TnMoxDPLancSalario::Executar() {
  TnDMDovodOrozaTab::Executar();
  CarregarGrade();
  // Tests: the grid's salaries read, before its recording.
  PontoDeEspera("salarios-carregados");
}

void TnMoxDPLancSalario::CarregarGrade() {
  if (Param("pDataOpcao").empty())
    throw EnFraControle(EdFindFieldControl("pDataOpcao"), "É necessário informar a Data");
  dataOpcao_ = Item("pDataOpcao").GetAsDate();
  motivos_.clear();
  salarios_.EmptyDataSet();
  if (empresa_ <= 0) empresa_ = Item("pCodigoEmpresa").GetAsInteger();

  // Each contract with its salary rows up to the date (no salary columns when it has none); the newest
  // date, highest SEQ, is the salary in force. Ordered by contract only: the rows stay in the index's
  // order and are not sorted by the database.
  const std::string contratos = Trim(Param("pCodigoFuncContr"));
  auto fs = ExecutarSQL("SELECT FC.CODIGOFUNCCONTR, FS.DATAINICIAL, FS.SEQ, FS.TIPOSALARIO, FS.CODIGOMOTIVO, "
                        "       M.DESCRMOTIVO, M.TIPOALTERACAO, FS.VALORSAL, FS.PERCAUMENTO, FS.COMPLSAL, FS.ANTECSAL, "
                        "       FS.SALCARNE, FS.DATAEFEITO, FP.NOMEFUNC, FC.DATAADM "
                        "  FROM FUNCCONTRATO FC "
                        "  JOIN FUNCPESSOA FP ON FP.CODIGOFUNCPESSOA = FC.CODIGOFUNCPESSOA "
                        "  LEFT JOIN FUNCSALARIO FS ON FS.CODIGOEMPRESA = FC.CODIGOEMPRESA "
                        "   AND FS.CODIGOFUNCCONTR = FC.CODIGOFUNCCONTR AND FS.DATAINICIAL <= :DATAOPCAO "
                        "  LEFT JOIN MOTIVO M ON M.CODIGOMOTIVO = FS.CODIGOMOTIVO "
                        " WHERE FC.CODIGOEMPRESA = :CODIGOEMPRESA AND (FC.DATADEM IS NULL OR FC.DATADEM >= :DATAOPCAO) " +
                            FilterInterval("FC.CODIGOFUNCCONTR", contratos) +
                            FilterInterval("FC.CODIGOTIPOCONTR", Trim(Param("pTipoContrato"))) +
                            " ORDER BY FC.CODIGOFUNCCONTR",
                        VarArrayOf({Variant::FromDate(dataOpcao_), empresa_}));
  // The first row of a contract has the highest SEQ of its date; the list is read only for a
  // contract without salary in force (its admission date may hold later rows).
  std::unique_ptr<TnClientDataSet> lista;
  const std::string tiposSal = Trim(Param("pTipoSal"));
  const bool semEfeitoPainel = Param("pDataEfeito").empty();
  const Variant efeitoPainel = semEfeitoPainel ? Variant::Null() : Variant::FromDate(Item("pDataEfeito").GetAsDate());

  enum { sContrato, sData, sSeq, sTipo, sMotivo, sDescr, sTipoAlt, sValor, sPerc, sCompl, sAntec, sCarne, sEfeito,
         sNome, sAdmissao };
  salarios_.DisableControls();
  // One grid row from the contract's salary in force (its row's columns; Null ones when it has none).
  auto acrescentar = [&](int contrato, const std::vector<Variant>& r) {
    const bool temSalario = !r[sData].IsNull();
    const TDateTime dataInicial = temSalario ? r[sData].AsDateTime() : r[sAdmissao].AsDateTime();
    int seq = 1;
    if (temSalario) {
      seq = r[sSeq].AsInteger() + 1;
    } else {
      if (!lista) lista = TnUtilSalario::ListaProximaSeq(IntToStr(empresa_), contratos);
      if (lista->FindKey({empresa_, contrato, Variant::FromDate(dataInicial)}))
        seq = lista->FieldByName("SEQUENCIAL")->AsInteger();
    }
    Variant efeito = Variant::Null();
    if (semEfeitoPainel) {
      if (!r[sEfeito].IsNull() && r[sEfeito].AsDateTime() > 0) efeito = r[sEfeito];
    } else {
      const int tipo = VarToIntDef(r[sTipoAlt], 0);
      if (tipo >= 1 && tipo <= 4) efeito = efeitoPainel;
    }
    salarios_.AppendRecord({empresa_, contrato, r[sNome], r[sMotivo], r[sDescr], Variant::FromDate(dataInicial),
                            Variant::FromDate(dataOpcao_), efeito, r[sTipo], r[sValor], r[sPerc], r[sCompl], r[sAntec],
                            r[sCarne], 0, r[sTipo], seq});
  };
  const int colunas = fs->FieldCount();
  std::vector<Variant> emVigor(static_cast<std::size_t>(colunas));
  for (fs->First(); !fs->Eof();) {
    const int contrato = fs->Fields(sContrato)->AsInteger();
    bool primeira = true;
    TDateTime data = 0;
    int seq = 0;
    for (; !fs->Eof() && fs->Fields(sContrato)->AsInteger() == contrato; fs->Next()) {
      const bool temData = !fs->Fields(sData)->IsNull();
      const TDateTime d = temData ? fs->Fields(sData)->AsDateTime() : 0;
      const int sq = temData ? fs->Fields(sSeq)->AsInteger() : 0;
      if (!primeira && (d < data || (d == data && sq <= seq))) continue;
      primeira = false;
      data = d;
      seq = sq;
      for (int i = 0; i < colunas; ++i) emVigor[static_cast<std::size_t>(i)] = fs->Fields(i)->AsVariant();
    }
    // The salary-type selection applies to the salary in force: a contract without one is left out.
    if (tiposSal.empty() || (!emVigor[sData].IsNull() && CheckInInclusion(emVigor[sTipo], tiposSal)))
      acrescentar(contrato, emVigor);
  }
  salarios_.EnableControls();
  salarios_.First();
}

bool TnMoxDPLancSalario::ConfirmarLinha(int contrato) {
  if (auto it = ultimo_.find(contrato); it != ultimo_.end()) {
    const bool pergunta = it->second.Data > dataOpcao_ || salarios_.FieldByName("VALORSAL")->AsFloat() < it->second.Valor;
    // A question is asked only once the rows before it are written.
    if (pergunta) Descarregar();
    if (it->second.Data > dataOpcao_) {
      if (nMessageDlg("Funcionário " + IntToStr(contrato) + " possuí um histórico com data superior a informada.\n" +
                          "Confirma Inclusão?",
                      mtConfirmation, {"Sim", "Não"}, 0, 1) != 0)
        return false;
    } else if (salarios_.FieldByName("VALORSAL")->AsFloat() < it->second.Valor) {
      if (nMessageDlg("O salário informado é menor que o último salário do funcionário " + IntToStr(contrato) + "(" +
                          FormatFloat("#,##0.00", it->second.Valor) + ").\n" + "Confirma valor?",
                      mtConfirmation, {"Sim", "Não"}, 0, 1) != 0)
        return false;
    }
  }
  TField* efeito = salarios_.FieldByName("DataEfeito");
  if (TemData(*efeito)) {
    if (efeito->AsDateTime() > dataOpcao_)
      throw EnField(*efeito, "A Data de efeito não pode ser maior que a data de alteração.");
    const Variant adm = nDMSQLDataSet().PegarValorCampo(
        "FUNCCONTRATO", "DATAADM", "CODIGOEMPRESA = " + IntToStr(empresa_) + " AND CODIGOFUNCCONTR = " + IntToStr(contrato));
    if (!adm.IsClear() && efeito->AsDateTime() < adm.AsDateTime())
      throw EnField(*efeito, "A Data de efeito não pode ser menor que a data de admissão.");
  }
  return true;
}

// The salary in force the day before the entry date, in the unit of the new
// salary: an hourly one (5) against a monthly one (1) takes the monthly
// minutes of the schedule / 60, a daily one (4) 30 days; the inverse
// divisions for a new hourly or daily salary; other pairs as they are.
double TnMoxDPLancSalario::SalarioAnteriorConvertido(int contrato, int tipoNovo) {
  auto it = anterior_.find(contrato);
  if (it == anterior_.end()) return 0;
  double valor = it->second.Valor;
  const int tipoAnt = it->second.Tipo;
  auto c = cargaMensal_.find(contrato);
  const double horasMes = c == cargaMensal_.end() ? 0.0 : c->second / 60.0;
  if (tipoNovo == 1 && tipoAnt == 5) valor *= horasMes;
  else if (tipoNovo == 1 && tipoAnt == 4) valor *= 30;
  else if (tipoNovo == 5 && tipoAnt == 1) valor = Dividir(valor, horasMes);
  else if (tipoNovo == 4 && tipoAnt == 1) valor /= 30;
  return valor;
}

void TnMoxDPLancSalario::GravarLinha() {
  const int contrato = salarios_.FieldByName("CodigoFuncContr")->AsInteger();
  const int motivo = salarios_.FieldByName("CodigoMotivo")->AsInteger();
  if (!EhCloud() && !ConfirmarLinha(contrato)) return;
  const double valor = salarios_.FieldByName("VALORSAL")->AsFloat();
  const double perc = CalcularPercentualAumento(valor, SalarioAnteriorConvertido(contrato, salarios_.FieldByName("TipoSalario")->AsInteger()));

  TField* efeito = salarios_.FieldByName("DataEfeito");
  const bool temEfeito = TemData(*efeito);
  const bool exige = MotivoExigeDataEfeito(Motivo(motivo).first);
  if (temEfeito && !exige) {
    Adiar(ntMsgErro, " O Motivo para Reajuste do Funcionário " + IntToStr(contrato) +
                         " não é permitido para utilização com Data Efeito");
    return;
  }
  if (!temEfeito && exige) {
    Adiar(ntMsgErro, " O Motivo para Reajuste do Funcionário " + IntToStr(contrato) +
                         " é Obrigatório a utilização com Data Efeito");
    return;
  }
  // The next sequence at the entry date (MAX + 1, 1 when none), read with the walk's data.
  auto proxima = proximaSeq_.find(contrato);
  const int seq = proxima == proximaSeq_.end() ? 1 : proxima->second;
  const int estrut = StrToIntDef(Trim(PegarValorExternalVar("gCodigoEstrutSal")), 0);

  const TDateTime dataEfeito = temEfeito ? Trunc(efeito->AsDateTime()) : 0;
  if (temEfeito ? existentesEfeito_.count({contrato, motivo, dataEfeito}) > 0
                : existentes_.count({contrato, motivo}) > 0) {
    Adiar(ntMsgErro, "Funcionário " + IntToStr(contrato) + " possuí um histórico com data igual a informada");
  } else {
    // The amounts were bounded on their lines; the computed percentage past
    // its column (NUMERIC(18,2)) is named before the database refuses it.
    if (!(std::fabs(perc) < 1e16))
      throw Exception("contrato " + IntToStr(contrato) +
                      ", campo Percentual de Aumento (PERCAUMENTO): o valor " + FloatToStr(perc) +
                      " passa do limite do campo (até 9.999.999.999.999.999,99).");
    pendentes_.push_back({{empresa_, contrato, estrut != 0 ? Variant(estrut) : Variant::Null(), Variant::Null(),
                           Variant::FromDate(dataOpcao_), seq, motivo, salarios_.FieldByName("TipoSalario")->AsVariant(),
                           valor, salarios_.FieldByName("COMPLSAL")->AsVariant(),
                           salarios_.FieldByName("ANTECSAL")->AsVariant(), salarios_.FieldByName("SALCARNE")->AsVariant(),
                           perc, temEfeito ? efeito->AsVariant() : Variant::Null()},
                          0,
                          {}});
    ++linhasGravadas_;
    if (++linhasPendentes_ >= kLinhasPorLote) Descarregar();
    existentes_.insert({contrato, motivo});
    proximaSeq_[contrato] = seq + 1;
    if (temEfeito) existentesEfeito_.insert({contrato, motivo, dataEfeito});
  }
  // Teachers: the class-type rows of the salary in force come along when the date has none.
  const TDateTime dataInicial = salarios_.FieldByName("DataInicial")->AsDateTime();
  // Only teachers have class types to bring; the rows present were read with the company's.
  if (professores_.count(contrato) && !comAulas_.count({contrato, Trunc(dataInicial)})) {
    // It reads the salary rows: those waiting go first. Its failure keeps them.
    Descarregar();
    TSavePoint aulas;
    ImportarFuncSalarioProf(empresa_, contrato, dataInicial, 1);
    aulas.Liberar();
    comAulas_.insert({contrato, Trunc(dataInicial)});
  }
}

void TnMoxDPLancSalario::LerDadosGravacao() {
  const Variant emp(empresa_);
  ultimo_.clear();
  anterior_.clear();
  cargaMensal_.clear();
  existentes_.clear();
  existentesEfeito_.clear();
  proximaSeq_.clear();
  comAulas_.clear();
  professores_.clear();
  // Newest first: a contract's first row is its newest one, its first row before the entry date
  // the salary in force the day before.
  auto ds = ExecutarSQL("SELECT CODIGOFUNCCONTR, DATAINICIAL, VALORSAL, TIPOSALARIO FROM FUNCSALARIO WHERE CODIGOEMPRESA = :E "
                        "ORDER BY CODIGOFUNCCONTR, DATAINICIAL DESC, SEQ DESC",
                        emp);
  const TDateTime vespera = IncDay(dataOpcao_, -1);
  for (ds->First(); !ds->Eof(); ds->Next()) {
    const int c = ds->Fields(0)->AsInteger();
    const TnSalarioLido lido{ds->Fields(1)->AsDateTime(), ds->Fields(2)->AsFloat(), ds->Fields(3)->AsInteger()};
    ultimo_.try_emplace(c, lido);
    if (Trunc(lido.Data) <= vespera) anterior_.try_emplace(c, lido);
  }
  // The schedule in force at the entry date, as "FuncEscala05" reads it per contract.
  ds = ExecutarSQL("SELECT A.CODIGOFUNCCONTR, E.CARGAHORMENSAL FROM FUNCESCALA A JOIN ESCALA E ON E.CODIGOESCALA = A.CODIGOESCALA "
                   " WHERE A.CODIGOEMPRESA = :E AND A.DATAINICIAL = (SELECT MAX(B.DATAINICIAL) FROM FUNCESCALA B "
                   "   WHERE B.CODIGOEMPRESA = A.CODIGOEMPRESA AND B.CODIGOFUNCCONTR = A.CODIGOFUNCCONTR AND B.DATAINICIAL <= :D)",
                   VarArrayOf({empresa_, Variant::FromDate(dataOpcao_)}));
  for (ds->First(); !ds->Eof(); ds->Next())
    cargaMensal_[ds->Fields(0)->AsInteger()] = ds->Fields(1)->IsNull() ? 0.0 : ds->Fields(1)->AsFloat();
  ds = ExecutarSQL("SELECT CODIGOFUNCCONTR, CODIGOMOTIVO, DATAEFEITO, SEQ FROM FUNCSALARIO WHERE CODIGOEMPRESA = :E AND DATAINICIAL = :D",
                   VarArrayOf({empresa_, Variant::FromDate(dataOpcao_)}));
  for (ds->First(); !ds->Eof(); ds->Next()) {
    const int c = ds->Fields(0)->AsInteger(), m = ds->Fields(1)->IsNull() ? 0 : ds->Fields(1)->AsInteger();
    existentes_.insert({c, m});
    int& proxima = proximaSeq_[c];
    proxima = std::max(proxima, ds->Fields(3)->AsInteger() + 1);
    if (!ds->Fields(2)->IsNull()) existentesEfeito_.insert({c, m, Trunc(ds->Fields(2)->AsDateTime())});
  }
  ds = ExecutarSQL("SELECT DISTINCT CODIGOFUNCCONTR, DATAINICIAL FROM FUNCSALARIOPROF WHERE CODIGOEMPRESA = :E", emp);
  for (ds->First(); !ds->Eof(); ds->Next()) comAulas_.insert({ds->Fields(0)->AsInteger(), Trunc(ds->Fields(1)->AsDateTime())});
  ds = ExecutarSQL("SELECT DISTINCT CODIGOFUNCCONTR FROM FUNCCONTRATOPROF WHERE CODIGOEMPRESA = :E", emp);
  for (ds->First(); !ds->Eof(); ds->Next()) professores_.insert(ds->Fields(0)->AsInteger());
}

void TnMoxDPLancSalario::Adiar(int tipo, std::string mensagem) {
  pendentes_.push_back({{}, tipo, std::move(mensagem)});
}

void TnMoxDPLancSalario::Descarregar() {
  std::vector<TnPendente> itens;
  itens.swap(pendentes_);
  linhasPendentes_ = 0;
  std::vector<std::vector<Variant>> linhas;
  for (TnPendente& p : itens)
    if (!p.Valores.empty()) linhas.push_back(p.Valores);
  bool gravado = linhas.empty();
  if (!gravado) {
    TSavePoint lote;
    try {
      ExecutarSQLLote(kInsertFuncSalario, linhas);
      lote.Liberar();
      gravado = true;
    } catch (const std::exception&) {
      lote.Desfazer();
    }
  }
  for (TnPendente& p : itens) {
    if (p.Valores.empty()) {
      MsgTree(p.Tipo, p.Mensagem);
    } else if (!gravado) {
      TSavePoint linha;
      ExecutarSQLLote(kInsertFuncSalario, {p.Valores});
      linha.Liberar();
    }
  }
}

const std::pair<int, std::string>& TnMoxDPLancSalario::Motivo(int codigo) {
  auto it = motivos_.find(codigo);
  if (it == motivos_.end()) it = motivos_.emplace(codigo, std::make_pair(TipoAlteracaoMotivo(codigo), DescricaoMotivo(codigo))).first;
  return it->second;
}

void TnMoxDPLancSalario::actGravarExecute(void* sender) {
  TnDMDovodOrozaTab::actGravarExecute(sender);
  const int posicao = salarios_.RecNo();
  salarios_.DisableControls();
  // One transaction for the walk; the rows go in blocks, each under a save
  // point (Descarregar): a failing row is undone alone, and the rows before
  // it are kept.
  TTransacao transacao;
  bool gravou = false;
  pendentes_.clear();
  linhasPendentes_ = 0;
  linhasGravadas_ = 0;
  try {
    LerDadosGravacao();
    // A stop asked for while the salaries were read undoes the recording here.
    VerificarInterrupcao();
    for (salarios_.First(); !salarios_.Eof(); salarios_.Next()) {
      if (!EhCloud() && (salarios_.FieldByName("Alterado")->AsInteger() == 0 ||
                         salarios_.FieldByName("CodigoMotivo")->AsInteger() == 0))
        continue;
      GravarLinha();
    }
    Descarregar();
    if (posicao > 0) salarios_.SetRecNo(posicao);
    salarios_.EnableControls();
    gravou = true;
  } catch (const EAbort&) {
    // Stopped: nothing of the walk is kept (the transaction's scope undoes it).
    pendentes_.clear();
    salarios_.EnableControls();
    throw;
  } catch (const std::exception& e) {
    // What waited came before the failure: written first; a failure there is the one reported.
    std::string erro = e.what();
    try {
      Descarregar();
    } catch (const std::exception& antes) {
      erro = antes.what();
    }
    salarios_.EnableControls();
    MsgTree(ntMsgErro, "Ocorreu um problema na inserção do registro: " + erro);
  }
  transacao.Commit();
  // Said once it is committed: a stop refuses the commit and nothing is done.
  if (gravou) MsgTree(ntMsgConfirmacao, "Inclusão realizado com sucesso");
  SetTemAlteracao(false);
  // Salaries written into a competence eSocial has closed reach neither
  // eSocial nor the payroll until it is reopened.
  if (linhasGravadas_ > 0)
    if (const std::string fechada = eventos::AvisoCompetenciaFechadaeSocial(
            empresa_, eventos::CompetenciaMensal(dataOpcao_), "Os salários gravados");
        !fechada.empty())
      MsgTree(ntMsgAviso, fechada);
  if (!EhCloud()) CarregarGrade();
}

void TnMoxDPLancSalario::actCancelarExecute(void* sender) {
  TnDMDovodOrozaTab::actCancelarExecute(sender);
  SetTemAlteracao(false);
  CarregarGrade();
}

PL_REGISTER_CLASS(TnMoxDPLancSalario);

}  // namespace staffdesk
