#include "staffdesk/automated-calculation/nMoxDPEnviarFendoArquivosCalculo.h"

#include <filesystem>
#include <system_error>

#include "platform/brand/CalcAutoUteis.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/ModeFlags.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/SqlFiltros.h"
#include "platform/screens/Excecoes.h"
#include "platform/screens/Grade.h"
#include "staffdesk/automated-calculation/EmpacotamentoNuvem.h"
#include "staffdesk/automated-calculation/ParametrosRRCalcAuto.h"

namespace staffdesk {

namespace fs = std::filesystem;

namespace {

constexpr const char* kChave = "CODIGOCONFIG;CODIGOEMPRESA;CODIGOESTAB;COMPETENCIA;ETAPA;NOMERELATORIO;CODIGOFUNCCONTR";

std::string Txt(const pl::TField* f) { return f == nullptr || f->IsNull() ? std::string() : f->AsString(); }

}  // namespace

const pl::ParamItemDef TnMoxDPEnviarFendoArquivosCalculo::Form[] = {
    {.Alias = "pCodigoConfig", .Caption = "Cod. da configuração", .Requerid = true},
    {.Alias = "pCodigoEmpresa", .Caption = "Código da Empresa", .Dicionario = "CODIGOEMPRESA"},
    {.Alias = "pCompet", .Caption = "Competência", .Dicionario = "DICDATA", .Requerid = true},
    {.Alias = "pStatus",
     .Caption = "Status",
     .CtrlType = pl::ntcComboBox,
     .CtrlNameValues = "Todos=Todos;Não Sincronizado=Não Sincronizado;Sincronizado=Sincronizado;",
     .Requerid = true,
     .Value = "Todos",
     .Tipo = pl::TnTipoValor::Texto},
    {.Alias = "pGuia",
     .Caption = "Tipo Guia",
     .CtrlType = pl::ntcComboBox,
     .CtrlNameValues = "Todas=0;GPS=1;IRRF=2;PIS=3;Holerite=4;Sindical=5;Relatórios=6;",
     .Requerid = true,
     .Value = "0"},
};

TnMoxDPEnviarFendoArquivosCalculo::TnMoxDPEnviarFendoArquivosCalculo() = default;
TnMoxDPEnviarFendoArquivosCalculo::~TnMoxDPEnviarFendoArquivosCalculo() = default;

void TnMoxDPEnviarFendoArquivosCalculo::GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l,
                                                         const pl::TnNotifyEvent& e) {
  pl::TnAction& a = pl::NovaAction(c, l, e);
  a.Category = "00 Interno";
  a.SetCaption("Enviar Para o Fendo Arquivos do Cálculo Automatizado");
  a.MenuIndex = 1;
  a.SetControlaDireito(false);
}

std::span<const pl::ParamItemDef> TnMoxDPEnviarFendoArquivosCalculo::FormParams() const { return Form; }

void TnMoxDPEnviarFendoArquivosCalculo::DataModuleCreate() {
  pl::TnDMDovodOroza::DataModuleCreate();
  FVisualDinamico = true;
  nClientDataSet = std::make_unique<pl::TnClientDataSet>("nClientDataSet");
  pl::TnClientDataSet& ds = *nClientDataSet;
  ds.AddField("SELECIONADO", pl::ftSmallint);
  ds.AddField("STATUS", pl::ftString, 20);
  ds.AddField("CODIGOCONFIG", pl::ftInteger);
  ds.AddField("NOMECONFIG", pl::ftString, 100);
  ds.AddField("CODIGOEMPRESA", pl::ftInteger);
  ds.AddField("NOMEEMPRESA", pl::ftString, 100);
  ds.AddField("CNPJ", pl::ftString, 20);
  ds.AddField("CODIGOESTAB", pl::ftInteger);
  ds.AddField("NOMEESTAB", pl::ftString, 100);
  ds.AddField("COMPETENCIA", pl::ftDateTime);
  ds.AddField("ETAPA", pl::ftInteger);
  ds.AddField("NOMEETAPA", pl::ftString, 100);
  ds.AddField("TIPOGUIA", pl::ftInteger);
  ds.AddField("NOMETIPOGUIA", pl::ftString, 100);
  ds.AddField("ARQUIVO", pl::ftString, 1000);
  ds.AddField("TIPO", pl::ftString, 50);
  ds.AddField("SARVELA", pl::ftString, 20);
  ds.AddField("NOMERELATORIO", pl::ftString, 50);
  ds.AddField("FUNCIONARIOS", pl::ftString, 170);
  // A payslip per employee is a file of its own under the same report.
  ds.AddField("CODIGOFUNCCONTR", pl::ftInteger);
  ds.CreateDataSet();
}

void TnMoxDPEnviarFendoArquivosCalculo::DepoisConfigurar(pl::TnFrmVisual& form) {
  pl::TnDMDovodOroza::DepoisConfigurar(form);
  SetMsgTreeExibir(false);
  form.CriarToolButton("actFiltrar", "FILTRAR", -1, [this] { actFiltrarExecute(); });
  form.CriarToolButton("actEnviar", "ENVIAR", -1, [this] { actEnviarExecute(); });
  form.CriarToolButton("actAbrirArquivo", "Abrir Arquivo", -1, [this] { actAbrirArquivoExecute(); });
  pl::TnGradeTela& g = form.CriarGrade(nClientDataSet.get(), "nClientDataSet");
  g.SetChave(kChave);
  g.SetColunasCheckBox("SELECIONADO");
  for (int i = 0; i < nClientDataSet->FieldCount(); ++i) {
    const std::string& n = nClientDataSet->Fields(i)->FieldName();
    if (n != "SELECIONADO") g.SetColunasReadOnly(n);
  }
  // Shown: the mark, the status, the company, the step, the guide kind and
  // (outside the cloud build) the file.
  g.SetColunasOcultas(
      "CODIGOCONFIG;NOMECONFIG;NOMEEMPRESA;CNPJ;CODIGOESTAB;NOMEESTAB;COMPETENCIA;ETAPA;TIPOGUIA;TIPO;SARVELA;"
      "NOMERELATORIO;FUNCIONARIOS;CODIGOFUNCCONTR");
  if (pl::EhCloud()) {
    g.SetColunasOcultas("ARQUIVO");
  } else {
    g.SetDicionarioColuna("STATUS", "DICINDICADORSTATUSVROZ");
  }
  if (!pl::EhExecutorJobs()) Item("pCompet").Dicionario = "DICDATAMESANO";
}

int TnMoxDPEnviarFendoArquivosCalculo::CodigoConfig() const {
  return pl::StrToIntDef(pl::Trim(Param("pCodigoConfig")), 0);
}

pl::TDateTime TnMoxDPEnviarFendoArquivosCalculo::Compet() const {
  pl::TDateTime d = 0;
  return pl::TryStrToDateTime(pl::Trim(Param("pCompet")), d) ? pl::DateOf(d) : 0;
}

std::string TnMoxDPEnviarFendoArquivosCalculo::Filtro() const {
  return MontarFiltroFendo(Param("pCodigoEmpresa"), pl::StrToIntDef(pl::Trim(Param("pGuia")), 0), Param("pStatus"),
                      Compet());
}

void TnMoxDPEnviarFendoArquivosCalculo::RecarregarGrade() {
  pl::TnMoxCalcAutoFendo& fendo = pl::ControleArquivosCalcAutoFendo();
  auto r = fendo.BuscarResultados();
  fendo.Carregar();
  pl::TnClientDataSet& g = *nClientDataSet;
  const std::string filtro = g.GetFilter();
  const bool filtrado = g.Filtered();
  g.SetFiltered(false);
  g.EmptyDataSet();
  g.DisableControls();
  struct TFim {
    pl::TnClientDataSet& g;
    ~TFim() {
      g.SetIndexFieldNames(kChave);
      g.First();
      g.EnableControls();
    }
  } fim{g};
  const bool nuvem = pl::EhCloud();
  pl::TnMoxCalcAutoUteis& uteis = pl::ControleCalcAutoUteis();
  for (r->First(); !r->Eof(); r->Next()) {
    g.Append();
    g.FieldByName("SELECIONADO")->SetAsInteger(0);
    std::string status = Txt(r->FieldByName("STATUS"));
    if (!nuvem && !uteis.ValidarArquivo(Txt(r->FieldByName("ARQUIVO")), Txt(r->FieldByName("NOMERELATORIO"))))
      status = "Movido ou excluído";
    g.FieldByName("STATUS")->SetAsString(status);
    for (const char* c : {"CODIGOCONFIG", "CODIGOEMPRESA", "CODIGOESTAB", "ETAPA", "TIPOGUIA", "CODIGOFUNCCONTR"})
      g.FieldByName(c)->SetAsInteger(r->FieldByName(c)->IsNull() ? 0 : r->FieldByName(c)->AsInteger());
    g.FieldByName("COMPETENCIA")->SetAsDateTime(r->FieldByName("COMPETENCIA")->AsDateTime());
    for (const char* c : {"NOMERELATORIO", "NOMEEMPRESA", "NOMECONFIG", "CNPJ", "NOMEESTAB", "ARQUIVO", "TIPO"})
      g.FieldByName(c)->SetAsString(Txt(r->FieldByName(c)));
    g.FieldByName("NOMEETAPA")->SetAsString(pl::NomeEtapaCalcAuto(r->FieldByName("ETAPA")->AsInteger()));
    g.FieldByName("NOMETIPOGUIA")
        ->SetAsString(pl::NomeTipoGuia(r->FieldByName("TIPOGUIA")->IsNull() ? 0 : r->FieldByName("TIPOGUIA")->AsInteger()));
    g.FieldByName("FUNCIONARIOS")->SetAsString(Txt(r->FieldByName("EMAILFUNC")));
    g.FieldByName("SARVELA")->SetAsString(Txt(r->FieldByName("SARVELA")) == "1" ? "Sim" : "Não");
    g.Post();
  }
  g.SetFilter(filtro);
  g.SetFiltered(filtrado);
}

void TnMoxDPEnviarFendoArquivosCalculo::Filtrar() {
  const std::string filtro = Filtro();
  pl::ControleArquivosCalcAutoFendo().CodigoConfig = CodigoConfig();
  RecarregarGrade();
  nClientDataSet->SetFilter(filtro);
  nClientDataSet->SetFiltered(true);
  nClientDataSet->First();
}

void TnMoxDPEnviarFendoArquivosCalculo::Executar() {
  pl::TnDMDovodOroza::Executar();
  Filtrar();
}

void TnMoxDPEnviarFendoArquivosCalculo::actFiltrarExecute() { Filtrar(); }

void TnMoxDPEnviarFendoArquivosCalculo::actEnviarExecute() {
  pl::TnClientDataSet& g = *nClientDataSet;
  if (g.IsEmpty()) return;
  const bool nuvem = pl::EhCloud();
  if (nuvem) {
    FArquivoPacote = Txt(g.FieldByName("ARQUIVO"));
    const std::string pasta = PastaPacote(FArquivoPacote);
    std::error_code ec;
    if (!pasta.empty() && fs::is_directory(pasta, ec))
      ExtrairPacote((fs::path(pasta) / "AutomacaoFolha.zip").string(), (fs::path(pasta) / "Aut").string());
  }
  pl::TnMoxCalcAutoFendo& fendo = pl::ControleArquivosCalcAutoFendo();
  pl::TnClientDataSet& dados = fendo.Dados();
  dados.SetFiltered(false);
  for (g.First(); !g.Eof(); g.Next()) {
    if (!nuvem && g.FieldByName("SELECIONADO")->AsInteger() != 1) continue;
    std::vector<pl::Variant> chave;
    for (const std::string& c : pl::StrToStrArray(kChave, ";")) {
      const pl::TField* f = g.FieldByName(c);
      chave.push_back(c == "COMPETENCIA" ? pl::Variant::FromDate(pl::DateOf(f->AsDateTime())) : f->AsVariant());
    }
    if (!dados.FindKey(chave)) continue;
    dados.Edit();
    dados.FieldByName("SELECIONADO")->SetAsInteger(1);
    dados.Post();
  }
  const std::string filtro = g.GetFilter();
  dados.SetFilter(filtro.empty() ? std::string("(SELECIONADO = 1)") : filtro + " AND (SELECIONADO = 1)");
  dados.SetFiltered(true);
  // What the portal accepted is stored even when other files were not sent.
  try {
    fendo.enviarRelatorioFendo(false, Compet(), nullptr);
  } catch (...) {
    dados.SetFiltered(false);
    fendo.Gravar(Compet());
    RecarregarGrade();
    throw;
  }
  dados.SetFiltered(false);
  fendo.Gravar(Compet());
  RecarregarGrade();
}

// Substituto: a desktop shell to open a file with — the path is named in the notices.
void TnMoxDPEnviarFendoArquivosCalculo::actAbrirArquivoExecute() {
  if (nClientDataSet->IsEmpty()) return;
  MsgTree(pl::ntMsgInformacao, "Abrir: " + Txt(nClientDataSet->FieldByName("ARQUIVO")));
}

void TnMoxDPEnviarFendoArquivosCalculo::SetControl(pl::IWizardControl* controle) { FWizardControl = controle; }

void TnMoxDPEnviarFendoArquivosCalculo::Show() {
  const pl::Variant codigo = FWizardControl ? FWizardControl->GetValor("CodigoCFG") : pl::Variant();
  const pl::Variant compet = FWizardControl ? FWizardControl->GetValor("Compet") : pl::Variant();
  SetControlValues("pCodigoConfig", pl::IntToStr(pl::VarToIntDef(codigo, 0)));
  SetControlValues("pCodigoEmpresa", "");
  SetControlValues("pGuia", "0");
  SetControlValues("pStatus", "Todos");
  pl::ControleArquivosCalcAutoFendo().CodigoConfig = pl::VarToIntDef(codigo, 0);
  std::string texto = compet.IsArray() || compet.IsNull() || compet.IsEmpty() ? std::string() : pl::VarToStr(compet);
  if (!texto.empty() && texto != "01/12/1899") SetControlValues("pCompet", texto);
  RecarregarGrade();
  Filtrar();
}

}  // namespace staffdesk

PL_REGISTER_CLASS(staffdesk::TnMoxDPEnviarFendoArquivosCalculo);
