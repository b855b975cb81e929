#include "staffdesk/esocialimport/persistence/nMoxDPImportacaoeSocialXMLPaginas.h"

#include <charconv>
#include <cstdint>

#include "platform/core/ClassRegistry.h"
#include "platform/core/Exceptions.h"
#include "platform/core/StrUtils.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/screens/Dicionario.h"
#include "platform/screens/Grade.h"

namespace staffdesk {

namespace {

const pl::ParamItemDef kFormPagina[] = {
    {.Alias = "pDiretorio",
     .Caption = "Diretório",
     .Dicionario = "DICDIRETORIOABRIR",
     .CtrlType = pl::ntcLinkEdit,
     .Visible = false,
     .ExprVisible = "false"},
};

}  // namespace

void AcaoPaginaImpXML(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e,
                      const char* caption) {
  pl::TnAction& a = pl::NovaAction(c, l, e);
  a.Category = "08 Utilitários\\105 Saneamento e Adequações ao eSocial\\05 Portabilidade";
  a.SetCaption(caption);
  a.SetControlaDireito(false);
}

void CopiarValorPaginaImpXML(const pl::TField& o, pl::TField& d, pl::TFieldType tipo, bool soPositiva) {
  if (pl::IsIntegerFieldType(tipo))
    d.SetAsLargeInt(o.IsNull() ? 0 : o.AsLargeInt());
  else if (pl::IsFloatFieldType(tipo))
    d.SetAsFloat(o.IsNull() ? 0.0 : o.AsFloat());
  else if (pl::IsDateFieldType(tipo)) {
    if (!o.IsNull() && (!soPositiva || o.AsDateTime() > 0)) d.SetAsDateTime(o.AsDateTime());
  } else
    d.SetAsString(o.IsNull() ? std::string() : o.AsString());
}

TnCargaPaginaImpXML::TnCargaPaginaImpXML(pl::TnClientDataSet& ds) : ds_(ds) {
  ds_.DisableControls();
  ds_.EmptyDataSet();
}

TnCargaPaginaImpXML::~TnCargaPaginaImpXML() {
  ds_.SetFiltered(false);
  ds_.First();
  ds_.EnableControls();
}

std::optional<int> SequenciaImportacaoInformada(const std::string& texto) {
  const std::string t = pl::Trim(texto);
  if (t.empty()) return std::nullopt;
  int valor = 0;
  const char* fim = t.data() + t.size();
  auto [p, ec] = std::from_chars(t.data(), fim, valor);
  if (ec != std::errc() || p != fim)
    throw pl::Exception("Sequência de importação inválida: \"" + t + "\". Informe um número inteiro.");
  return valor;
}

std::span<const pl::ParamItemDef> TnMoxDPImportacaoeSocialXMLPagina::FormParams() const {
  return kFormPagina;
}

void TnMoxDPImportacaoeSocialXMLPagina::DataModuleCreate() {
  pl::TnDMDovodOrozacxGrid::DataModuleCreate();
  SetNaoCriarTrans(true);
  nClientDataSet.SetName("nClientDataSet");
  for (const TnColunaPaginaImpXML& c : Colunas()) nClientDataSet.AddField(c.Nome, c.Tipo, c.Tamanho);
  nClientDataSet.CreateDataSet();
  nClientDataSet.SetIndexFieldNames("CODIGOEMPRESA");
}

void TnMoxDPImportacaoeSocialXMLPagina::AntesConfigurar(pl::TnFrmVisual& form) {
  pl::TnDMDovodOrozacxGrid::AntesConfigurar(form);
  form.Caption = "Importação Dados eSocial";
  pl::Dicionario(nClientDataSet);
  for (const TnColunaPaginaImpXML& c : Colunas()) {
    pl::TField* f = nClientDataSet.FieldByName(c.Nome);
    if (*c.Caption) f->DisplayLabel = c.Caption;
    f->Visible = !c.Oculta;
  }
}

void TnMoxDPImportacaoeSocialXMLPagina::DepoisConfigurar(pl::TnFrmVisual& form) {
  pl::TnDMDovodOrozacxGrid::DepoisConfigurar(form);
  GetGerenteGrid().SetDataSet(&nClientDataSet);
  pl::TnGradeTela& g = form.CriarGrade(&nClientDataSet, "nClientDataSet");
  g.Caption = "Importação Dados eSocial";
  g.ReadOnly = true;
  g.PermiteIncluir = false;
  g.PermiteExcluir = false;
  std::string ocultas;
  for (const TnColunaPaginaImpXML& c : Colunas()) {
    if (c.Oculta) ocultas += (ocultas.empty() ? "" : ";") + std::string(c.Nome);
    if (*c.Dicionario) g.SetDicionarioColuna(c.Nome, c.Dicionario);
  }
  if (!ocultas.empty()) g.SetColunasOcultas(ocultas);
}

void TnMoxDPImportacaoeSocialXMLPagina::ConfigurarCxGrid() {
  pl::TnDMDovodOrozacxGrid::ConfigurarCxGrid();
  GetGerenteGrid().SetGridAutoInsert(false);
  GetGerenteGrid().SetGridReadOnly(true);
}

void TnMoxDPImportacaoeSocialXMLPagina::Executar() {
  pl::TnDMDovodOrozacxGrid::Executar();
  CarregarDados();
}

void TnMoxDPImportacaoeSocialXMLPagina::SetControl(pl::IWizardControl* controle) {
  FWizardControl = controle;
  if (FWizardControl) FWizardControl->RegistrarProximoItem(this, [] {});
}

void TnMoxDPImportacaoeSocialXMLPagina::Show() {
  FDiretorioXML.clear();
  FSequenciaImportacao.clear();
  FAvisadoSemSequencia = false;
  if (FWizardControl) {
    if (FWizardControl->ExisteValor("pDiretorio"))
      FDiretorioXML = pl::VarToStr(FWizardControl->GetValor("pDiretorio"));
    if (FWizardControl->ExisteValor("pSequenciaParametro"))
      FSequenciaImportacao = pl::VarToStr(FWizardControl->GetValor("pSequenciaParametro"));
  }
  Executar();
}

void TnMoxDPImportacaoeSocialXMLPagina::CarregarDados() {
  TnCargaPaginaImpXML carga(nClientDataSet);
  // The sequence is bound as a number: a text of the wizard never reaches
  // the statement, and a page opened from its menu action has no run.
  std::optional<int> seq = SequenciaImportacaoInformada(FSequenciaImportacao);
  if (!seq) seq = SequenciaSemAssistente();
  if (!seq) {
    // Once per showing: the wizard runs a page it has just shown again.
    if (!FAvisadoSemSequencia) MsgTree(pl::ntMsgInformacao, MensagemSemSequencia());
    FAvisadoSemSequencia = true;
    return;
  }
  auto ds = pl::ExecutarSQL(Consulta(), pl::Variant(static_cast<std::int64_t>(*seq)));
  for (ds->First(); !ds->Eof(); ds->Next()) {
    nClientDataSet.Append();
    for (const TnColunaPaginaImpXML& c : Colunas())
      CopiarValorPaginaImpXML(*ds->FieldByName(c.Nome), *nClientDataSet.FieldByName(c.Nome), c.Tipo, c.SoPositiva);
    nClientDataSet.Post();
  }
}

namespace {

const TnColunaPaginaImpXML kColunasDesligamento[] = {
    {"IDEVENTO", pl::ftString, 36, "", false, true},
    {"CODIGOEMPRESA", pl::ftInteger, 0, "Empresa"},
    {"CPFTRAB", pl::ftString, 14, "CPF Trabalhador"},
    {"INDRETIF", pl::ftSmallint, 0, "Retificação"},
    {"RECIBO", pl::ftString, 36, "Recibo"},
    {"MATRICULA", pl::ftString, 30, "Matricula"},
    {"MTVDESLIG", pl::ftString, 2, "Motivo Desligamento"},
    {"DTDESLIG", pl::ftDate, 0, "Data Desligamento", true},
    {"DTAVPRV", pl::ftDate, 0, "Data Aviso Prévio ", true},
    {"INDPAGTOAPI", pl::ftString, 1, "Pagamento Aviso Prévio Indenizado"},
    {"DTPROJFIMAPI", pl::ftDate, 0, "Data projetada Fim Aviso Prévio", true},
    {"PENSALIM", pl::ftSmallint, 0, "Pensão Alimentícia"},
    {"NRPROCTRAB", pl::ftString, 20, "Número Processo Trabalhista"},
    {"OBSERVACAO", pl::ftString, 255, "Observação"},
    {"DTFIMQUAR", pl::ftDate, 0, "Data Fim Quarentena", true},
    {"INDREMUN", pl::ftSmallint, 0, "Remuneração"},
    {"DTFIMREMUN", pl::ftDate, 0, "Data Fim Remuneração", true},
    {"DTTERM", pl::ftDate, 0, "Data Término", true},
};

const TnColunaPaginaImpXML kColunasRemuneracao[] = {
    {"CODIGOEMPRESA", pl::ftInteger, 0, "Empresa"},
    {"CPFTRAB", pl::ftString, 11, "Cpf do Trabalhador"},
    {"IDEVENTO", pl::ftString, 40, "Id do Xml"},
    {"PERAPUR", pl::ftString, 7, "Competência"},
    {"VERPROC", pl::ftString, 20, "Versão de Emissão do Evento"},
};

const TnColunaPaginaImpXML kColunasPagamentos[] = {
    {"CODIGOEMPRESA", pl::ftInteger, 0, "Empresa"},
    {"IDEVENTO", pl::ftString, 40, "id XML"},
    {"PERAPUR", pl::ftString, 7, "Competência"},
    {"CPFTRAB", pl::ftString, 11, "CPF"},
    {"VRLIQ", pl::ftCurrency, 0, "Valor Líquido"},
    {"TPPGTO", pl::ftSmallint, 0, "", false, false, "DICTPPGTOESOCIAL"},
    {"PERREF", pl::ftString, 7, "Período de Referência"},
    {"DTPGTO", pl::ftDate, 0, "Data do Pagamento"},
};

const TnColunaPaginaImpXML kColunasFechamento[] = {
    {"CODIGOEMPRESA", pl::ftInteger, 0, "Empresa"},
    {"IDEVENTO", pl::ftString, 40, "id XML"},
    {"PERAPUR", pl::ftString, 7, "Competência"},
    {"EVTREMUN", pl::ftString, 1, "Remuneração"},
    {"EVTPGTOS", pl::ftString, 1, "Pagamento"},
    {"EVTCOMPROD", pl::ftString, 1, "Comercialização"},
    {"EVTCONTRATAVNP", pl::ftString, 1, "Trabalhadores Avulsos"},
    {"EVTINFOCOMPLPER", pl::ftString, 1, "Desoneração/Concomitante"},
    {"INDEXCAPUR1250", pl::ftString, 1, "Exclusão S-1250"},
    {"TRANSDCTFWEB", pl::ftString, 1, "Transmissão Imediata DCTFWeb"},
};

constexpr const char* kConsultaPagamentos =
    "SELECT CODIGOEMPRESA, IDEVENTO, CPFTRAB, NRINSC, IDEDMDEV, DTPGTO, INDRETIF, NRRECIBO, PERAPUR, TPPGTO, "
    "PERREF, VRLIQ, SEQIMPORTACAO FROM IMPXMLPAGAMENTOS WHERE SEQIMPORTACAO = :PSEQ ORDER BY IDEVENTO, "
    "CODIGOEMPRESA, CPFTRAB, NRINSC, IDEDMDEV, DTPGTO";

}  // namespace

constexpr const char* kConsultaDesligamento =
    "SELECT IDEVENTO, CODIGOEMPRESA, CPFTRAB, INDRETIF, RECIBO, MATRICULA, MTVDESLIG, DTDESLIG, DTAVPRV, INDPAGTOAPI, "
    "DTPROJFIMAPI, PENSALIM, NRPROCTRAB, OBSERVACAO, DTFIMQUAR, INDREMUN, DTFIMREMUN, DTTERM, NRRECIBO, "
    "CODIGOTRANSACAO, ESOCIALVERSAO, DATAPGTORESC FROM IMPXMLDESLIG WHERE SEQIMPORTACAO = :PSEQ ORDER BY IDEVENTO, "
    "CODIGOEMPRESA, CPFTRAB";
constexpr const char* kConsultaRemuneracao =
    "SELECT CODIGOEMPRESA, IDEVENTO, CPFTRAB, PERAPUR, VERPROC FROM IMPXMLREMUNERACAO WHERE SEQIMPORTACAO = :PSEQ "
    "ORDER BY IDEVENTO, CODIGOEMPRESA, CPFTRAB, PERAPUR";
constexpr const char* kConsultaFechamento =
    "SELECT CODIGOEMPRESA, IDEVENTO, PERAPUR, NRINSC, INDAPURACAO, INDGUIA, TPAMB, PROCEMI, VERPROC, TPINSC, "
    "EVTREMUN, EVTPGTOS, EVTCOMPROD, EVTCONTRATAVNP, EVTINFOCOMPLPER, INDEXCAPUR1250, TRANSDCTFWEB FROM "
    "IMPXMLFECHAMENTO WHERE SEQIMPORTACAO = :PSEQ ORDER BY CODIGOEMPRESA, IDEVENTO, PERAPUR, NRINSC";

#define PAGINA_IMPXML(Nome, CaptionMenu)                                                                      \
  class TnMoxDPImportacaoeSocialXML##Nome : public TnMoxDPImportacaoeSocialXMLPagina {                        \
   public:                                                                                                    \
    static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e) { \
      AcaoPaginaImpXML(c, l, e, CaptionMenu);                                                                 \
    }                                                                                                         \
                                                                                                              \
   protected:                                                                                                 \
    std::span<const TnColunaPaginaImpXML> Colunas() const override { return kColunas##Nome; }                 \
    const char* Consulta() const override { return kConsulta##Nome; }                                         \
  };

PAGINA_IMPXML(Desligamento, "Importação Desligamentos")
PAGINA_IMPXML(Remuneracao, "Importação Remuneração eSocial")
PAGINA_IMPXML(Pagamentos, "Importação Pagamentos eSocial")
PAGINA_IMPXML(Fechamento, "Importação Fechamento eSocial")

// Substituto: the suite's consultation of staged payments, opened by the consultation wizard by this name —
// it shows the staged payments of one import run: the wizard's sequence, else the one typed in its panel,
// else the latest run that staged payments.
class TnMoxDMImpXMLPagamentos : public TnMoxDPImportacaoeSocialXMLPagina {
 public:
  std::span<const pl::ParamItemDef> FormParams() const override { return kForm; }

  static constexpr const char* kSemPagamentos = "Nenhum pagamento importado de XML do eSocial.";

 protected:
  std::span<const TnColunaPaginaImpXML> Colunas() const override { return kColunasPagamentos; }
  const char* Consulta() const override { return kConsultaPagamentos; }
  std::optional<int> SequenciaSemAssistente() override {
    if (std::optional<int> s = SequenciaImportacaoInformada(Param("pSequenciaImportacao"))) return s;
    auto ds = pl::ExecutarSQL("SELECT MAX(SEQIMPORTACAO) FROM IMPXMLPAGAMENTOS");
    if (ds->Eof() || ds->Fields(0)->IsNull()) return std::nullopt;
    return ds->Fields(0)->AsInteger();
  }
  const char* MensagemSemSequencia() const override { return kSemPagamentos; }

 private:
  static constexpr pl::ParamItemDef kForm[] = {
      {.Alias = "pDiretorio",
       .Caption = "Diretório",
       .Dicionario = "DICDIRETORIOABRIR",
       .CtrlType = pl::ntcLinkEdit,
       .Visible = false,
       .ExprVisible = "false"},
      {.Alias = "pSequenciaImportacao",
       .Caption = "Sequência da Importação",
       .Tipo = pl::TnTipoValor::Inteiro},
  };
};

}  // namespace staffdesk

PL_REGISTER_CLASS(staffdesk::TnMoxDPImportacaoeSocialXMLDesligamento);
PL_REGISTER_CLASS(staffdesk::TnMoxDPImportacaoeSocialXMLRemuneracao);
PL_REGISTER_CLASS(staffdesk::TnMoxDPImportacaoeSocialXMLPagamentos);
PL_REGISTER_CLASS(staffdesk::TnMoxDPImportacaoeSocialXMLFechamento);
PL_REGISTER_CLASS(staffdesk::TnMoxDMImpXMLPagamentos);
