#include "staffdesk/vacation/nmoxDPCalculoUmTercoFeriasNormal.h"

#include <set>
#include <utility>

#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/ModeFlags.h"
#include "platform/core/StrUtils.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SQLDataSet.h"
#include "platform/db/SqlFiltros.h"
#include "platform/ledger/eSocialUtil.h"
#include "platform/screens/Excecoes.h"
#include "platform/screens/Grade.h"
#include "platform/screens/Painel.h"
#include "platform/ui/Dialogos.h"
#include "platform/ui/TipoMensagem.h"
#include "staffdesk/reduction-agreements/agreements/nmoxFrmParam.h"
#include "staffdesk/reduction-agreements/agreements/nmoxSQLUmTercoFerias.h"
#include "staffdesk/vacation/ObservadorCalculoFerias.h"
#include "wagecore/run-and-flow/nmoxOCalculo.h"

namespace staffdesk {

namespace {

constexpr int kEventoUmTercoManual = 386;
// Origin of a row the clerk adjusted by hand.
constexpr int kOrigemAjusteManual = 4;
constexpr const char* kAberto = "ABERTO";
constexpr const char* kPago = "PAGO";

// Procedures whose reference and value both go to the one-third receipt.
bool TomaReferenciaEValor(int proced) {
  for (int p : {0, 3, 16, 20, 23, 24, 93, 97, 98})
    if (p == proced) return true;
  return false;
}

bool EstruturaNaoCopiada(const std::string& estrut) {
  return pl::StartsText("98", estrut) || pl::StartsText("03.01.16", estrut) || pl::StartsText("97.02.02", estrut);
}

std::string Data(pl::TDateTime d) { return pl::DataParaSQL(d); }
std::string Int(int v) { return pl::InteiroParaSQL(v); }

pl::TDateTime DataDoCampo(pl::TField* f) { return f->IsNull() ? 0 : f->AsDateTime(); }

// The vacation of a grid or cursor row (alias given), for a WHERE.
std::string Ferias(const std::string& a, int empresa, int contrato, pl::TDateTime dataInicial,
                   pl::TDateTime dataInicialFerias) {
  return a + "CODIGOEMPRESA = " + Int(empresa) + " AND " + a + "CODIGOFUNCCONTR = " + Int(contrato) + " AND " + a +
         "DATAINICIAL = " + Data(dataInicial) + " AND " + a + "DATAINICIALFERIAS = " + Data(dataInicialFerias);
}

const char* const kColunasCopia[] = {
    "DATAFINALFERIAS", "DATAABONO",         "PAGAADTO13",   "PERCENTUALRECIBOFERIAS", "DESCADTO",
    "FORMAGERACAO",    "DIASDOBROFERIAS",   "DIASDOBROABONO", "TIPORECIBO",           "DATARETORNOFERIAS",
    "DATAAVISO",       "DATASOLICABONO",    "DIASABONO",    "CONCESSAOABONO",         "DIASFERIAS",
    "DIASREMUN",       "DESCONTPARCELA",    "NUMEROPARCELA", "COMPETINICIAL",         "DIASPREMIO",
    "CODIGOUSUARIO",   "DESCPARVALE",       "DATAHORALCTO", "DIASESTABILIDADE",       "DESCTAXASIND",
    "ORIGEMDADO"};

}  // namespace

const pl::ParamItemDef TnmoxDPCalculoUmTercoFeriasNormal::Form[] = {
    {.Alias = "pInicioFeriasDE", .Caption = "Férias Concedidas de", .Dicionario = "DICDATA",
     .Hint = "Férias Concedidas de", .Requerid = true},
    {.Alias = "pInicioFeriasATE", .Caption = "Férias Concedidas até", .Dicionario = "DICDATA",
     .Hint = "Férias Concedidas até", .Requerid = true},
    {.Alias = "pDataPgto", .Caption = "Data Pgto. 1/3", .Dicionario = "DICDATA",
     .Hint = "Informe a data para o pagamento do 1/3 de férias", .Requerid = true},
    {.Alias = "pStatus",
     .Caption = "Situação do 1/3 de Férias",
     .CtrlType = pl::ntcComboBox,
     .CtrlNameValues = "Todos=0;Aberto=1;Pago=2",
     .Hint = "Status do Pgto. do 1/3 de férias",
     .Requerid = true,
     .Value = "0"},
    {.Alias = "pCodigoGrupoProc", .Caption = "Grupo Processamento", .Dicionario = "CodigoGrupoProc",
     .Consult = "nmoxDCGrupoProcessam", .Hint = "Código do Grupo de Processamento", .CaptionSeparador = "Filtros"},
    {.Alias = "pCodigoEmpresa", .Caption = "Empresas", .Dicionario = "CodigoEmpresa", .ConsultMultSelect = true,
     .Hint = "Códigos das Empresas"},
    {.Alias = "pCodigoEstab", .Caption = "Filiais", .Dicionario = "CodigoEstab", .ConsultFields = "CodigoEstab",
     .ConsultMultSelect = true, .Hint = "Códigos das Filiais"},
    {.Alias = "pOrgan", .Caption = "Organogramas", .Dicionario = "ClassifOrgan", .ConsultFields = "ClassifOrgan",
     .ConsultMultSelect = true, .Hint = "Classificações dos Organogramas"},
    {.Alias = "pCodigoFuncCont", .Caption = "Contratos", .Dicionario = "CodigoFuncContr",
     .ConsultFields = "CodigoFuncContr", .ConsultMultSelect = true, .Hint = "Código do Contrato dos Funcionários"},
    {.Alias = "pCodigoSind", .Caption = "Sindicatos", .Dicionario = "CodigoSind", .ConsultMultSelect = true,
     .Hint = "Códigos dos Sindicatos"},
};

TnmoxDPCalculoUmTercoFeriasNormal::TnmoxDPCalculoUmTercoFeriasNormal() {
  using namespace pl;
  nClientDataSet.AddField("Aplicar", ftSmallint);
  nClientDataSet.AddField("CODIGOEMPRESA", ftInteger);
  nClientDataSet.AddField("NOMEEMP", ftString, 20);
  nClientDataSet.AddField("CODIGOFUNCCONTR", ftInteger);
  nClientDataSet.AddField("NOMEFUNC", ftString, 20);
  nClientDataSet.AddField("DATAINICIALFERIAS", ftDateTime);
  nClientDataSet.AddField("DATAFINALFERIAS", ftDateTime);
  nClientDataSet.AddField("DATAINICIAL", ftDateTime);
  nClientDataSet.AddField("DATAPGTO", ftDateTime, 0, true);
  nClientDataSet.AddField("STATUS", ftString, 20);
  nClientDataSet.AddField("DIASABONO", ftSmallint);
  nClientDataSet.AddField("DIASFERIAS", ftSmallint);
  nClientDataSet.AddField("PAGAADTO13", ftString, 1);
  nClientDataSet.AddField("PAGAUMTERCO", ftString, 1);
  nClientDataSet.AddField("DESCADTO", ftString, 1);
  nClientDataSet.AddField("DESCONTPARCELA", ftString, 1);
  nClientDataSet.AddField("DIASPREMIO", ftSmallint);
  nClientDataSet.AddField("DATARETORNOFERIAS", ftDateTime);
  nClientDataSet.AddField("SEQRECIBOFERIAS", ftInteger);
  nClientDataSet.AddField("PERCENTUALRECIBOFERIAS", ftFloat);
  nDatasource = &nClientDataSet;
}

TnmoxDPCalculoUmTercoFeriasNormal::~TnmoxDPCalculoUmTercoFeriasNormal() = default;

void TnmoxDPCalculoUmTercoFeriasNormal::GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l,
                                                         const pl::TnNotifyEvent& e) {
  pl::TnAction& a = pl::NovaAction(c, l, e);
  a.Category = "02 Funcionários\\050 Férias";
  a.SetCaption("Cálculo 1/3 Férias");
  a.MenuIndex = 41;
  a.ClassAreaTrabalho = "TnMoxDPAreaTrabalhoFerias";
}

std::span<const pl::ParamItemDef> TnmoxDPCalculoUmTercoFeriasNormal::FormParams() const { return Form; }

void TnmoxDPCalculoUmTercoFeriasNormal::DataModuleCreate() {
  pl::TnDMDovodOroza::DataModuleCreate();
  SetNaoCriarTrans(true);
  FAviso = std::make_unique<pl::TnAviso>();
  pl::TnDMConexao* con = pl::nDMConexao();
  FBlock = std::make_unique<pl::TAutoExecBlockCommand>(con, con ? con->PegarTipoCon() : pl::TTipoCon::FireBird);
}

void TnmoxDPCalculoUmTercoFeriasNormal::DataModuleDestroy() {
  pl::TnDMDovodOroza::DataModuleDestroy();
  FCurReciboFerias.reset();
  FCurReciboFeriasSuperior.reset();
  FCurReciboFeriasUmTerco.reset();
  FCurEventoFeriasUmTerco.reset();
  FBlock.reset();
  FAviso.reset();
}

void TnmoxDPCalculoUmTercoFeriasNormal::AntesConfigurar(pl::TnFrmVisual& form) {
  pl::TnDMDovodOroza::AntesConfigurar(form);
  nClientDataSet.Close();
  nClientDataSet.CreateDataSet();
  nClientDataSet.SetIndexFieldNames("CODIGOEMPRESA;CODIGOFUNCCONTR;DATAINICIAL;DATAINICIALFERIAS");
  SetMsgTreeExibir(true);
}

void TnmoxDPCalculoUmTercoFeriasNormal::DepoisConfigurar(pl::TnFrmVisual& form) {
  pl::TnDMDovodOroza::DepoisConfigurar(form);
  pl::TnGradeTela& g = form.CriarGrade(&nClientDataSet);
  g.Caption = "Cálculo 1/3 Férias";
  g.SetChave("CODIGOEMPRESA;CODIGOFUNCCONTR;DATAINICIAL;DATAINICIALFERIAS");
  g.SetColunasReadOnly(
      "CODIGOEMPRESA;CODIGOFUNCCONTR;NOMEFUNC;DATAINICIAL;DATAINICIALFERIAS;STATUS;NOMEEMP;DATAFINALFERIAS;"
      "DIASABONO;DIASFERIAS;PAGAADTO13;PAGAUMTERCO;DESCADTO;DESCONTPARCELA;DIASPREMIO;DATARETORNOFERIAS;"
      "SEQRECIBOFERIAS;PERCENTUALRECIBOFERIAS");
  g.SetColunasCheckBox("Aplicar");
  g.BeforePost = [this](pl::TnClientDataSet& ds) {
    AjustarContador(ds);
    HabilitarBotoesStatus();
  };
  form.CriarToolButton("btnSalvar", "Salvar", 8, [this] { Salvar(); }, "F4");
  form.CriarToolButton("btnPreencher", "Preencher", 7, [this] { Preencher(); }, "Ctrl+F");
  form.CriarToolButton("btnCancelarAlteracao", "Cancelar Alteração", 0, [this] { CancelarAlteracao(); },
                       "Shift+Esc");
  FActionAlterarStatusParaPago = &form.CriarToolButton("btnStatusPago", "Status Pago", 190,
                                                       [this] { AlterarStatusParaPago(); }, "Ctrl+R");
  FActionAlterarStatusParaAberto = &form.CriarToolButton("btnStatusAberto", "Status Aberto", 191,
                                                         [this] { AlterarStatusParaAberto(); }, "Ctrl+H");
  ContarMarcados();
  HabilitarBotoesStatus();
}

void TnmoxDPCalculoUmTercoFeriasNormal::LerParametros() {
  auto data = [this](const char* alias) {
    const std::string texto = pl::Trim(Param(alias));
    return texto.empty() ? pl::TDateTime(0) : pl::StrToDate(texto);
  };
  FParametros.InicioFeriasDE = data("pInicioFeriasDE");
  FParametros.InicioFeriasATE = data("pInicioFeriasATE");
  FParametros.DataPagamento = data("pDataPgto");
  FParametros.CodigoGrupoProc = pl::Trim(Param("pCodigoGrupoProc"));
  FParametros.CodigoEmpresa = pl::Trim(Param("pCodigoEmpresa"));
  FParametros.Filial = pl::Trim(Param("pCodigoEstab"));
  FParametros.Organograma = pl::Trim(Param("pOrgan"));
  FParametros.CodigoFuncContr = pl::Trim(Param("pCodigoFuncCont"));
  FParametros.Sindicato = pl::Trim(Param("pCodigoSind"));
  FParametros.Status = static_cast<TnStatus>(pl::StrToIntDef(pl::Trim(Param("pStatus")), 0));
}

void TnmoxDPCalculoUmTercoFeriasNormal::ValidarDado() {
  pl::TnDMDovodOroza::ValidarDado();
  LerParametros();
  if (FParametros.InicioFeriasDE > FParametros.InicioFeriasATE)
    throw pl::EnParam(Item("pInicioFeriasDE"), "Data Inicial não pode ser maior que a Data Final.");
}

std::string TnmoxDPCalculoUmTercoFeriasNormal::MontarFiltro() const {
  const TParametros& p = FParametros;
  const std::string empresas =
      pl::EmpresasGrupoCalculo(pl::StrToIntDef(p.CodigoGrupoProc, 0), p.CodigoEmpresa, true);
  return " and RF.DATAINICIALFERIAS between " + Data(p.InicioFeriasDE) + " and " + Data(p.InicioFeriasATE) +
         pl::FilterInterval("RF.CODIGOEMPRESA", empresas) + pl::FilterInterval("FL.CodigoEstab", p.Filial) +
         pl::FilterInterval("O.CLASSIFORGAN", p.Organograma, pl::tiString) +
         pl::FilterInterval("RF.CODIGOFUNCCONTR", p.CodigoFuncContr) +
         pl::FilterInterval("FHS.CodigoSind", p.Sindicato);
}

void TnmoxDPCalculoUmTercoFeriasNormal::Executar() {
  pl::TnDMDovodOroza::Executar();
  try {
    FAviso->LimparTodosOsAvisos();
    LerParametros();
    const std::string filtro = MontarFiltro();
    switch (FParametros.Status) {
      case TnStatus::tsAberto: FCurReciboFerias = pl::ExecutarSQL(TnSQLUmTercoFerias::SQLConsultaStatusAberto(filtro)); break;
      case TnStatus::tsPago: FCurReciboFerias = pl::ExecutarSQL(TnSQLUmTercoFerias::SQLConsultaStatusPago(filtro)); break;
      default: FCurReciboFerias = pl::ExecutarSQL(TnSQLUmTercoFerias::SQLTodos(filtro)); break;
    }
    const std::string empresas =
        pl::EmpresasGrupoCalculo(pl::StrToIntDef(FParametros.CodigoGrupoProc, 0), FParametros.CodigoEmpresa, true);
    FCurReciboFeriasSuperior = pl::ExecutarSQL(
        "SELECT DISTINCT CODIGOEMPRESA, CODIGOFUNCCONTR FROM RECIBOFERIAS WHERE DATAPGTO > " +
        Data(FParametros.DataPagamento) + pl::FilterInterval("CODIGOEMPRESA", empresas) +
        pl::FilterInterval("CODIGOFUNCCONTR", FParametros.CodigoFuncContr) + " ORDER BY CODIGOEMPRESA, CODIGOFUNCCONTR");
    FCurReciboFeriasSuperior->SetIndexFieldNames("CODIGOEMPRESA;CODIGOFUNCCONTR");
    PreencherGrade();
    if (!pl::EhCloud()) {
      for (const char* m : {"TnMoxDMReciboFerias", "TnMoxDMFeriasEvento", "TnMoxDMFeriasEventoProf",
                            "TnMoxDCFeriasEvento"})
        pl::AtualizarDM(m, "AreaTrabalho", 0);
      for (const char* m : {"TnMoxDMVale", "TnMoxDCVale", "TnMoxDMValeParcela", "TnMoxDCValeParcela"})
        pl::AtualizarDM(m, "", 0);
    }
  } catch (...) {
    ContarMarcados();
    HabilitarBotoesStatus();
    FCurReciboFerias.reset();
    FCurReciboFeriasSuperior.reset();
    FAviso->Listar(GetMsgTreeLista());
    throw;
  }
  ContarMarcados();
  HabilitarBotoesStatus();
  FCurReciboFerias.reset();
  FCurReciboFeriasSuperior.reset();
  FAviso->Listar(GetMsgTreeLista());
}

void TnmoxDPCalculoUmTercoFeriasNormal::PreencherGrade() {
  pl::TnClientDataSet& g = nClientDataSet;
  if (g.State() == pl::TDataSetState::dsEdit || g.State() == pl::TDataSetState::dsInsert) return;
  if (g.Active())
    g.EmptyDataSet();
  else
    g.CreateDataSet();
  g.DisableControls();
  try {
    pl::TnClientDataSet& q = *FCurReciboFerias;
    bool tituloSuperior = false;
    for (q.First(); !q.Eof(); q.Next()) {
      const int empresa = q.FieldByName("CODIGOEMPRESA")->AsInteger();
      const int contrato = q.FieldByName("CODIGOFUNCCONTR")->AsInteger();
      if (FCurReciboFeriasSuperior->FindKey({empresa, contrato})) {
        if (!tituloSuperior) {
          FAviso->AddTituloMensagem(
              "Funcionários não listados existe recibo de férias superior. Exclua o recibo superior e execute "
              "novamente.",
              pl::ntMsgAviso);
          tituloSuperior = true;
        }
        FAviso->Add(pl::ntMsgAviso, "", empresa, 0, contrato);
        continue;
      }
      g.Append();
      g.FieldByName("Aplicar")->SetAsInteger(0);
      for (const char* c : {"CODIGOEMPRESA", "CODIGOFUNCCONTR", "NOMEFUNC", "DATAINICIAL", "DATAINICIALFERIAS",
                            "DATAFINALFERIAS", "DATARETORNOFERIAS", "SEQRECIBOFERIAS", "STATUS",
                            "PERCENTUALRECIBOFERIAS", "DIASABONO", "DIASFERIAS", "DIASPREMIO", "PAGAADTO13",
                            "PAGAUMTERCO", "DESCADTO", "DESCONTPARCELA"})
        g.FieldByName(c)->SetValue(q.FieldByName(c)->AsVariant());
      g.FieldByName("STATUS")->SetAsString(pl::Trim(q.FieldByName("STATUS")->AsString()));
      g.FieldByName("NOMEEMP")->SetValue(q.FieldByName("NOMEEMPRESA")->AsVariant());
      g.FieldByName("DATAPGTO")->SetAsDateTime(FParametros.DataPagamento);
      g.Post();
    }
  } catch (...) {
    g.EnableControls();
    throw;
  }
  g.EnableControls();
  g.First();
}

void TnmoxDPCalculoUmTercoFeriasNormal::ContarMarcados() {
  FCheckPago = FCheckAberto = 0;
  pl::TnClientDataSet& g = nClientDataSet;
  if (!g.Active()) return;
  for (const auto& [status, contador] : {std::pair{kPago, &FCheckPago}, std::pair{kAberto, &FCheckAberto}}) {
    g.SetFilter(std::string("STATUS = ") + pl::ValorParaFiltro(std::string(status)) + " AND APLICAR = " +
                pl::TnNaoSimEnum::ValorParaSQL(pl::TnNaoSim::nsSim));
    g.SetFiltered(true);
    *contador = g.RecordCount();
    g.SetFiltered(false);
    g.SetFilter("");
  }
}

void TnmoxDPCalculoUmTercoFeriasNormal::AjustarContador(pl::TnClientDataSet& ds) {
  pl::TField* f = ds.FieldByName("Aplicar");
  const int v = f->IsNull() ? -1 : f->AsInteger();
  int& contador = ds.FieldByName("STATUS")->AsString() == kAberto ? FCheckAberto : FCheckPago;
  if (v == 1)
    ++contador;
  else if (v == 0)
    --contador;
}

void TnmoxDPCalculoUmTercoFeriasNormal::HabilitarBotoesStatus() {
  const bool linhas = nClientDataSet.Active() && !nClientDataSet.IsEmpty();
  if (FActionAlterarStatusParaPago) FActionAlterarStatusParaPago->Enabled = linhas && FCheckAberto >= 1;
  if (FActionAlterarStatusParaAberto) FActionAlterarStatusParaAberto->Enabled = linhas && FCheckPago >= 1;
}

void TnmoxDPCalculoUmTercoFeriasNormal::AlterarStatus(bool paraPago) {
  const std::string pergunta =
      std::string("Confirma ") + (paraPago ? "o PAGAMENTO" : "a REABERTURA") + " deste(s) registro(s)?";
  if (pl::nMessageDlg(pergunta, pl::mtConfirmation, {"Sim", "Não"}, 0, 1) != 0) return;
  pl::TnClientDataSet& g = nClientDataSet;
  g.DisableControls();
  auto restaurar = [&] {
    g.SetFiltered(false);
    g.SetFilter("");
    g.EnableControls();
  };
  try {
    g.SetFilter(std::string("STATUS = ") + pl::ValorParaFiltro(std::string(paraPago ? kAberto : kPago)) +
                " AND APLICAR = 1");
    g.SetFiltered(true);
    if (!g.IsEmpty()) {
      pl::TnDMConexao* con = pl::nDMConexao();
      pl::TTransacao t(con);
      try {
        FBlock->LimparCommands();
        const int usuario = con ? con->CodigoUsuario() : 0;
        for (g.First(); !g.Eof(); g.Next()) {
          const int empresa = g.FieldByName("CODIGOEMPRESA")->AsInteger();
          const int contrato = g.FieldByName("CODIGOFUNCCONTR")->AsInteger();
          const pl::TDateTime di = g.FieldByName("DATAINICIAL")->AsDateTime();
          const pl::TDateTime dif = g.FieldByName("DATAINICIALFERIAS")->AsDateTime();
          if (paraPago) {
            FBlock->AddCommand(
                "INSERT INTO FERIASEVENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, DATAINICIALFERIAS, "
                "SEQRECIBOFERIAS, CODIGOEVENTO, BASEEVENTO, REFEREVENTO, VALOREVENTO, ORIGEMDADO, CODIGOUSUARIO, "
                "DATAHORALCTO) VALUES (" +
                Int(empresa) + ", " + Int(contrato) + ", " + Data(di) + ", " + Data(dif) + ", 1, " +
                Int(kEventoUmTercoManual) + ", 0, 0, 0, " + Int(kOrigemAjusteManual) + ", " + Int(usuario) + ", " +
                pl::ValorParaSQL(pl::Variant::FromDate(pl::Now()), pl::kTipoCampoTimeStamp) + ")");
          } else {
            FBlock->AddCommand("DELETE FROM FERIASEVENTO WHERE " + Ferias("", empresa, contrato, di, dif) +
                               " AND CODIGOEVENTO = " + Int(kEventoUmTercoManual) +
                               " AND BASEEVENTO = 0 AND REFEREVENTO = 0 AND VALOREVENTO = 0 AND ORIGEMDADO = " +
                               Int(kOrigemAjusteManual));
          }
          FBlock->AddCommand(std::string("UPDATE RECIBOFERIAS SET PAGAUMTERCO = '") + (paraPago ? "1" : "0") +
                             "' WHERE " + Ferias("", empresa, contrato, di, dif) +
                             " AND SEQRECIBOFERIAS = " + Int(g.FieldByName("SEQRECIBOFERIAS")->AsInteger()));
        }
        FBlock->ExecuteBlock();
        t.Commit();
      } catch (const std::exception& e) {
        FBlock->LimparCommands();
        throw pl::Exception(e.what());
      }
    }
  } catch (...) {
    restaurar();
    Executar();
    throw;
  }
  restaurar();
  Executar();
}

void TnmoxDPCalculoUmTercoFeriasNormal::CancelarAlteracao() {
  if (nClientDataSet.Active()) nClientDataSet.CancelUpdates();
  Executar();
}

// The dialog gets no item: what the grid is to be filled with is not settled.
void TnmoxDPCalculoUmTercoFeriasNormal::Preencher() {
  TnmoxFrmParam dialogo;
  dialogo.ConfigurarParam();
}

// --- save -----------------------------------------------------------------------------

void TnmoxDPCalculoUmTercoFeriasNormal::Salvar() {
  FAviso->LimparTodosOsAvisos();
  LimparMsgTreeLista();
  if (nClientDataSet.State() == pl::TDataSetState::dsEdit || nClientDataSet.State() == pl::TDataSetState::dsInsert)
    nClientDataSet.Post();
  // Every company and payment month of the ticked rows must accept changes
  // before anything is written.
  ValidarPeriodosESocial();
  // A failed save is listed and ends the operation: recalculating receipts
  // that were not written would report a payment that did not happen.
  if (GravarRecibos()) Recalcular();
  if (AMostraMensagem) FAviso->Listar(GetMsgTreeLista());
}

void TnmoxDPCalculoUmTercoFeriasNormal::ValidarPeriodosESocial() {
  pl::TnClientDataSet& g = nClientDataSet;
  std::set<std::pair<int, pl::TDateTime>> vistos;
  const pl::TBookmark b = g.GetBookmark();
  for (g.First(); !g.Eof(); g.Next()) {
    if (g.FieldByName("Aplicar")->IsNull() || g.FieldByName("Aplicar")->AsInteger() != 1) continue;
    const int empresa = g.FieldByName("CODIGOEMPRESA")->AsInteger();
    const pl::TDateTime mes = pl::StartOfTheMonth(pl::DateOf(DataDoCampo(g.FieldByName("DATAPGTO"))));
    if (vistos.insert({empresa, mes}).second) pl::ValidarPeriodoApuracaoeSocial(empresa, mes, 1, false, 0, 0, "");
  }
  if (g.BookmarkValid(b)) g.GotoBookmark(b);
}

bool TnmoxDPCalculoUmTercoFeriasNormal::GravarRecibos() {
  pl::TnDMConexao* con = pl::nDMConexao();
  FBlock->LimparCommands();
  try {
    pl::TTransacao t(con);
    GerarRecibosUmTerco();
    GerarMovimentoUmTerco();
    FBlock->ExecuteBlock();
    t.Commit();
  } catch (const std::exception& e) {
    FBlock->LimparCommands();
    const pl::TnNoMsg no = MsgTree(pl::ntMsgErro, "Ocorreu um problema na inserção do registro");
    MsgTree(pl::ntMsgErro, e.what(), no);
    return false;
  }
  MsgTree(pl::ntMsgConfirmacao, "Inclusão realizado com sucesso");
  return true;
}

void TnmoxDPCalculoUmTercoFeriasNormal::GerarRecibosUmTerco() {
  pl::TnClientDataSet& g = nClientDataSet;
  g.SetSavePoint();
  g.DisableControls();
  try {
    bool titulo = false;
    std::string copia, origem;
    for (const char* c : kColunasCopia) {
      copia += std::string(", ") + c;
      origem += std::string(", RF.") + c;
    }
    for (g.First(); !g.Eof(); g.Next()) {
      const bool aplicar = !g.FieldByName("Aplicar")->IsNull() && g.FieldByName("Aplicar")->AsInteger() == 1;
      const int empresa = g.FieldByName("CODIGOEMPRESA")->AsInteger();
      const int contrato = g.FieldByName("CODIGOFUNCCONTR")->AsInteger();
      const pl::TDateTime di = g.FieldByName("DATAINICIAL")->AsDateTime();
      const pl::TDateTime dif = g.FieldByName("DATAINICIALFERIAS")->AsDateTime();
      const pl::TDateTime pgto = DataDoCampo(g.FieldByName("DATAPGTO"));
      const std::string status = g.FieldByName("STATUS")->AsString();
      if (pgto > DataDoCampo(g.FieldByName("DATARETORNOFERIAS"))) {
        if (!aplicar || pl::Pos(kPago, status) > 0) continue;
        FBlock->AddCommand(
            "INSERT INTO RECIBOFERIAS (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, DATAINICIALFERIAS, "
            "SEQRECIBOFERIAS, PAGAUMTERCO, DATAPGTO" +
            copia +
            ") SELECT RF.CODIGOEMPRESA, RF.CODIGOFUNCCONTR, RF.DATAINICIAL, RF.DATAINICIALFERIAS, "
            "RF.SEQRECIBOFERIAS + 1, '1', " +
            Data(pgto) + origem + " FROM RECIBOFERIAS RF WHERE " + Ferias("RF.", empresa, contrato, di, dif) +
            " AND RF.SEQRECIBOFERIAS = 1 AND NOT EXISTS (SELECT 1 FROM RECIBOFERIAS X WHERE " +
            Ferias("X.", empresa, contrato, di, dif) + " AND X.SEQRECIBOFERIAS > 1)");
        if (pl::UpperCase(status) == kAberto)
          FBlock->AddCommand(TnSQLUmTercoFerias::SQLUpdateReciboOriginal(empresa, contrato, di, dif));
      } else if (aplicar) {
        if (!titulo) {
          FAviso->AddTituloMensagem(
              "ADVERTÊNCIA: Funcionário encontra-se em período de gozo de férias ou possui recibo de férias com data "
              "de pagamento superior. O recibo não será calculado.",
              pl::ntMsgIncosistencia);
          titulo = true;
        }
        FAviso->AddInconsistencia("Empresa: " + pl::IntToStr(empresa) + " - Funcionário: " + pl::IntToStr(contrato) +
                                      " - " + g.FieldByName("NOMEFUNC")->AsString(),
                                  empresa, contrato);
        AMostraMensagem = true;
      }
    }
    FBlock->ExecuteBlock();
  } catch (...) {
    g.RestoreSavePoint();
    g.EnableControls();
    throw;
  }
  g.RestoreSavePoint();
  g.EnableControls();
}

void TnmoxDPCalculoUmTercoFeriasNormal::GerarMovimentoUmTerco() {
  FCurReciboFeriasUmTerco = pl::ExecutarSQL(TnSQLUmTercoFerias::SQLConsultaReciboFeriasUmTerco(MontarFiltro()));
  try {
    pl::TnClientDataSet& r = *FCurReciboFeriasUmTerco;
    for (r.First(); !r.Eof(); r.Next()) {
      const int empresa = r.FieldByName("CODIGOEMPRESA")->AsInteger();
      const int contrato = r.FieldByName("CODIGOFUNCCONTR")->AsInteger();
      const pl::TDateTime di = r.FieldByName("DATAINICIAL")->AsDateTime();
      const pl::TDateTime dif = r.FieldByName("DATAINICIALFERIAS")->AsDateTime();
      const int seq = r.FieldByName("SEQRECIBOFERIAS")->AsInteger();
      const pl::Variant chave({empresa, contrato, pl::Variant::FromDate(di), pl::Variant::FromDate(dif)});
      const std::string sqlEventos =
          "SELECT FE.CODIGOEVENTO, E.CODIGOPROCED, E.CODIGOESTRUT, E.REFEREVENTO,"
          " COALESCE(CP.REFEREVENTO, FE.REFEREVENTO) AS REFERCAL, COALESCE(CP.VALOREVENTO, FE.VALOREVENTO) AS"
          " VALOREVENTO, CP.CODIGOPROFTIPOAULA, FE.ORIGEMDADO"
          " FROM FERIASEVENTO FE JOIN EVENTO E ON E.CODIGOEVENTO = FE.CODIGOEVENTO"
          " LEFT JOIN CALCULOPROF CP ON CP.CODIGOEMPRESA = FE.CODIGOEMPRESA AND CP.CODIGOFUNCCONTR = FE.CODIGOFUNCCONTR"
          "  AND CP.DATAINICIAL = FE.DATAINICIAL AND CP.DATAINICIALFERIAS = FE.DATAINICIALFERIAS"
          "  AND CP.CODIGOEVENTO = FE.CODIGOEVENTO"
          " WHERE FE.CODIGOEMPRESA = :pEmpresa AND FE.CODIGOFUNCCONTR = :pContrato AND FE.DATAINICIAL = :pDataInicial"
          " AND FE.DATAINICIALFERIAS = :pDataInicialFerias AND FE.SEQRECIBOFERIAS = 1 AND FE.CODIGOEVENTO < 5000"
          " ORDER BY FE.CODIGOEVENTO, CP.CODIGOPROFTIPOAULA";
      if (!FCurEventoFeriasUmTerco)
        FCurEventoFeriasUmTerco = pl::ExecutarSQL(sqlEventos, chave);
      else
        pl::RefreshSQL(*FCurEventoFeriasUmTerco, chave);

      const std::string recibo = Ferias("", empresa, contrato, di, dif);
      FBlock->AddCommand("DELETE FROM FERIASMOVIM WHERE " + recibo + " AND SEQRECIBOFERIAS = " + Int(seq));
      FBlock->ExecuteBlock();
      FBlock->AddCommand(
          "INSERT INTO FERIASMOVIM (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, DATAINICIALFERIAS, SEQ, "
          "SEQRECIBOFERIAS, CODIGOEVENTO, REFEREVENTO, VALOREVENTO, CODIGOPROFTIPOAULA, ORIGEMDADO, CODIGOBENEF)"
          " SELECT FM.CODIGOEMPRESA, FM.CODIGOFUNCCONTR, FM.DATAINICIAL, FM.DATAINICIALFERIAS, FM.SEQ, " +
          Int(seq) +
          ", FM.CODIGOEVENTO, FM.REFEREVENTO, FM.VALOREVENTO, FM.CODIGOPROFTIPOAULA, FM.ORIGEMDADO, FM.CODIGOBENEF"
          " FROM FERIASMOVIM FM JOIN EVENTO E ON E.CODIGOEVENTO = FM.CODIGOEVENTO WHERE " +
          Ferias("FM.", empresa, contrato, di, dif) + " AND FM.SEQRECIBOFERIAS = " + Int(seq - 1) +
          " AND E.CODIGOESTRUT NOT IN ('03.01.50.01', '03.02.50.01')"
          " AND NOT (FM.CODIGOPROFTIPOAULA IS NULL AND EXISTS (SELECT 1 FROM FERIASEVENTO FE WHERE " +
          Ferias("FE.", empresa, contrato, di, dif) + " AND FE.SEQRECIBOFERIAS = " + Int(seq - 1) +
          " AND FE.CODIGOEVENTO = FM.CODIGOEVENTO))"
          " AND NOT EXISTS (SELECT 1 FROM CALCULOPROF CP WHERE " +
          Ferias("CP.", empresa, contrato, di, dif) +
          " AND CP.CODIGOEVENTO = FM.CODIGOEVENTO AND CP.CODIGOPROFTIPOAULA = FM.CODIGOPROFTIPOAULA)");
      FBlock->ExecuteBlock();

      const pl::Variant maior = pl::nDMSQLDataSet().PegarValorCampo(
          "FERIASMOVIM", "MAX(SEQ)", recibo + " AND SEQRECIBOFERIAS = " + Int(seq));
      const int seqBase = maior.IsNull() || maior.IsClear() ? 0 : pl::VarToIntDef(maior, 0);
      int n = 0;
      pl::TnClientDataSet& ev = *FCurEventoFeriasUmTerco;
      for (ev.First(); !ev.Eof(); ev.Next()) {
        if (EstruturaNaoCopiada(ev.FieldByName("CODIGOESTRUT")->AsString())) continue;
        const int proced = ev.FieldByName("CODIGOPROCED")->AsInteger();
        const int tipoRef = ev.FieldByName("REFEREVENTO")->AsInteger();
        double referencia = 0, valor = 0;
        if (TomaReferenciaEValor(proced)) {
          referencia = ev.FieldByName("REFERCAL")->AsFloat();
          valor = ev.FieldByName("VALOREVENTO")->AsFloat();
        } else if (tipoRef == 1 || (tipoRef == 4 && (proced == 1 || proced == 4 || proced == 36))) {
          referencia = ev.FieldByName("REFERCAL")->AsFloat();
        } else {
          valor = ev.FieldByName("VALOREVENTO")->AsFloat();
        }
        ++n;
        FBlock->AddCommand(
            "INSERT INTO FERIASMOVIM (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, DATAINICIALFERIAS, SEQ, "
            "SEQRECIBOFERIAS, CODIGOEVENTO, REFEREVENTO, VALOREVENTO, CODIGOPROFTIPOAULA, ORIGEMDADO) VALUES (" +
            Int(empresa) + ", " + Int(contrato) + ", " + Data(di) + ", " + Data(dif) + ", " + Int(seqBase + n) +
            ", " + Int(seq) + ", " + Int(ev.FieldByName("CODIGOEVENTO")->AsInteger()) + ", " +
            pl::ValorParaSQL(referencia, pl::kTipoCampoReal) + ", " + pl::ValorParaSQL(valor, pl::kTipoCampoReal) +
            ", " + pl::ValorParaSQL(ev.FieldByName("CODIGOPROFTIPOAULA")->AsVariant()) + ", " +
            pl::ValorParaSQL(ev.FieldByName("ORIGEMDADO")->AsVariant()) + ")");
      }
    }
  } catch (...) {
    FCurReciboFeriasUmTerco.reset();
    FCurEventoFeriasUmTerco.reset();
    throw;
  }
  FCurReciboFeriasUmTerco.reset();
  FCurEventoFeriasUmTerco.reset();
}

// --- recalculation ----------------------------------------------------------------------

void TnmoxDPCalculoUmTercoFeriasNormal::Recalcular() {
  pl::TnClientDataSet& g = nClientDataSet;
  g.DisableControls();
  auto concluir = [&] {
    g.SetFiltered(false);
    g.SetFilter("");
    g.EnableControls();
    AMostraMensagem = true;
    FAviso->AddTituloMensagem(
        "Em casos de trabalhadores com 2 recibos de férias calculados na mesma competência, sem pgto do adic. de "
        "1/3 S/ férias, se devido o pgto do evento \"Diferença de 1/3 de Férias - Rec. Férias\", deverá ser "
        "realizada conferência dos valores gerados no mesmo. ",
        pl::ntMsgAviso);
    FAviso->AddAviso("");
    FAviso->AddTituloMensagem("Caso necessário realize a manutenção dos valores no movimento variável de férias.",
                              pl::ntMsgAviso);
    FAviso->AddAviso("");
  };
  try {
    g.SetFilter("APLICAR = " + pl::TnNaoSimEnum::ValorParaSQL(pl::TnNaoSim::nsSim));
    g.SetFiltered(true);
    for (g.First(); !g.Eof(); g.Next()) {
      TCalculoFolha c;
      const pl::TDateTime inicio = g.FieldByName("DATAINICIALFERIAS")->AsDateTime();
      const pl::TDateTime pgto = DataDoCampo(g.FieldByName("DATAPGTO"));
      c.CodigoTipoCalc = static_cast<TnTipoCalculoFolha>(50);
      c.Recalcular = true;
      c.Compet = pl::StartOfTheMonth(inicio);
      c.DataInicial = inicio;
      c.DataFinal = DataDoCampo(g.FieldByName("DATAFINALFERIAS"));
      c.DataPgto = pgto;
      c.Empresas = pl::IntToStr(g.FieldByName("CODIGOEMPRESA")->AsInteger());
      c.Funcs = pl::IntToStr(g.FieldByName("CODIGOFUNCCONTR")->AsInteger());
      c.PossuiComplAdto = false;
      c.DataPgtoDiret = pgto;
      c.MultiCalculo = true;
      c.SeqReciboFerias = 2;
      c.PercentualReciboFerias = g.FieldByName("PERCENTUALRECIBOFERIAS")->IsNull()
                                     ? 0
                                     : g.FieldByName("PERCENTUALRECIBOFERIAS")->AsFloat();
      ExecutarCalculoFerias(c, tiNenhum);
    }
  } catch (...) {
    concluir();
    throw;
  }
  concluir();
}

}  // namespace staffdesk

PL_REGISTER_CLASS(staffdesk::TnmoxDPCalculoUmTercoFeriasNormal);
