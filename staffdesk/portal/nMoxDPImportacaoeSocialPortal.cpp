/*
 * Carries an import from the chosen certificate to the list of step results. ValidarDado finds and
 * checks the certificate and keeps its serial and name, which Executar passes on, so it has to run
 * first. Executar marks the company as importing, prepares the shared step control, then creates
 * the manager module and shows its browser until the run closes it. Whatever the outcome, the step
 * control is stored and the connection setting put back. The results screen reads the step table
 * by itself and writes to the same message tree as the import.
 */
#include "staffdesk/portal/nMoxDPImportacaoeSocialPortal.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/Exceptions.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SqlFiltros.h"
#include "platform/screens/Grade.h"
#include "staffdesk/fieldexpressions/CertificadoDigitalUtil.h"
#include "staffdesk/portal/nMoxDPImportacaoeSocialEventos.h"
#include "staffdesk/portal/nMoxDPImportacaoeSocialGerenciaEventos.h"
#include "staffdesk/portal/nMoxImpPortaleSocialEtapa.h"

using namespace pl;

namespace staffdesk {

namespace {

// The certificates of the configured folder; the PIN dialog and the shell
// stay unavailable.
class TnDesktopServicesCertificados : public TnDesktopServicesIndisponivel {
 public:
  // The certificate found stays in util_, and the two getters below read it from there, so a
  // successful load has to come before them. A failed search returns before SetCertificado.
  bool CarregarCertificadoPeloSerial(std::string_view serial) override {
    if (!util_.CarregarCertificadoPeloSerial(serial)) return false;
    util_.SetCertificado();
    return true;
  }
  std::string PegarInscricaoFederalCertificado() override { return util_.PegarInscricaoFederalCertificado(); }
  std::string PegarNomeCertificado() override { return util_.PegarNomeEmpresaCertificado(); }

 private:
  TnControleCertificadoDigitalUtil util_;
};

std::string Digitos(std::string_view s) {
  // Keeps only 0 to 9, so that numbers written with and without punctuation compare equal:
  // "12.345/0001-9" and "1234500019" give the same text.
  std::string r;
  for (char c : s)
    if (c >= '0' && c <= '9') r += c;
  return r;
}

const char* const kCategoria = "08 Utilitários\\105 Saneamento e Adequações ao eSocial\\05 Portabilidade";

}  // namespace

TnDesktopServices& ServicosDesktopPortal() {
  // Services set from outside take precedence at each call. The fallback is built at first use and
  // lives until the program ends, so the certificate loaded in it is shared by all later callers.
  if (TnDesktopServices* s = DesktopServicesDefinido()) return *s;
  static TnDesktopServicesCertificados certificados;
  return certificados;
}

bool EhMatriculaValida(std::string_view matricula) {
  // The limit counts bytes, not letters. "AB-12/3" passes, while "AB 12" is refused for its space.
  if (matricula.size() > 30) return false;
  // The characters are taken as unsigned because std::isalnum is undefined for negative values,
  // which accented bytes can be in a plain char.
  for (unsigned char c : matricula)
    if (!std::isalnum(c) && c != '.' && c != '-' && c != '/' && c != '_') return false;
  return true;
}

// --- import screen --------------------------------------------------------------------------

const ParamItemDef TnMoxDPImportacaoeSocialPortal::Form[] = {
    {.Alias = "pCodigoEmpresa",
     .Caption = "Empresa",
     .Dicionario = "CodigoEmpresa",
     .Hint = "Empresa a importar do portal",
     .Requerid = true,
     .CaptionSeparador = "Dados da Empresa"},
    {.Alias = "pEventos",
     .Caption = "Eventos",
     .CtrlType = ntcCheckListBox,
     .CtrlNameValues = "S-1000 - Empregador=3;S-1005 - Estabelecimentos e Obras=4;S-1020 - Lotações Tributárias=6;"
                       "S-1030 - Cargos=7;S-1040 - Funções=9;Finalizar=48",
     .Requerid = true,
     .Value = "3;4;6;7;9;48",
     .CaptionSeparador = "Filtros",
     .Tipo = TnTipoValor::Opcoes},
    {.Alias = "pExecutarApenasPendentes",
     .Caption = "Executar Apenas Pendentes",
     .CtrlType = ntcRadioGroup,
     .CtrlNameValues = "Sim=1;Não=0",
     .Value = "0",
     .Tipo = TnTipoValor::Opcao},
    {.Alias = "pTempoProcessamento", .Caption = "Tempo de Espera (segundos)", .Value = "60"},
    {.Alias = "pUtilizarOutorga",
     .Caption = "Utilizar Outorga",
     .CtrlType = ntcRadioGroup,
     .CtrlNameValues = "Sim=1;Não=0",
     .Hint = "O certificado age por procuração da empresa",
     .Value = "0",
     .CaptionSeparador = "Certificado",
     .Tipo = TnTipoValor::Opcao},
    {.Alias = "pCertificadoDigital", .Caption = "Certificado Digital (Serial)", .Requerid = true},
    {.Alias = "pMatricula", .Caption = "Matrícula"},
};

std::span<const ParamItemDef> TnMoxDPImportacaoeSocialPortal::FormParams() const { return Form; }

void TnMoxDPImportacaoeSocialPortal::GerarPrincAction(const TnClassInfo& c, TnActionList& l, const TnNotifyEvent& e) {
  TnAction& a = NovaAction(c, l, e);
  a.Category = kCategoria;
  a.SetCaption("Importar Portal eSocial");
  a.MenuIndex = 40;
  a.SetControlaDireito(false);
  a.CriarHTTP = false;
}

void TnMoxDPImportacaoeSocialPortal::DataModuleCreate() {
  TnDMDovodOroza::DataModuleCreate();
  GetForm().Caption = "Importação Dados eSocial";
  SetMsgTreeExibir(true);
  // The steps run their statements in transactions of their own.
  SetNaoCriarTrans(true);
}

void TnMoxDPImportacaoeSocialPortal::DepoisConfigurar(TnFrmVisual& form) {
  TnDMDovodOroza::DepoisConfigurar(form);
  form.CriarToolButton("actResultados", "Resultados", 27, [this] { AbrirResultados(); }, "F4");
  form.CriarToolButton("actExecutar", "EXECUTAR", -1, [this] { actExecutarExecute(); });
  TnToolButton& reverter = form.CriarToolButton("actReverterProcesso", "REVERTER", -1,
                                                [this] { actExecutarReverterProcesso(); });
  // The button is created with its action but stays hidden.
  reverter.Visible = false;
  // Later calls come only when the item changes, so the certificate field is brought in line with
  // the starting value here.
  AplicarOutorga();
}

int TnMoxDPImportacaoeSocialPortal::Empresa() const { return StrToIntDef(Trim(Param("pCodigoEmpresa")), 0); }

void TnMoxDPImportacaoeSocialPortal::AplicarOutorga() {
  const bool outorga = Param("pUtilizarOutorga") == "1";
  // Clearing the serial makes ValidarDado take the certificate registered for the company's
  // outorga instead of one typed earlier. The field is then neither required nor enabled.
  if (outorga) SetControlValues("pCertificadoDigital", "");
  EdRequiredField("pCertificadoDigital", !outorga);
  EdEnabledField("pCertificadoDigital", !outorga);
}

void TnMoxDPImportacaoeSocialPortal::npqDovodOrozaParamChange(TnpqParamItem& item) {
  TnDMDovodOroza::npqDovodOrozaParamChange(item);
  // The test on the alias also ends the chain when AplicarOutorga itself changes
  // pCertificadoDigital: that change does not lead back here.
  if (SameText(item.Alias, "pUtilizarOutorga")) AplicarOutorga();
}

void TnMoxDPImportacaoeSocialPortal::ValidarDado() {
  TnDMDovodOroza::ValidarDado();
  std::string serial = Trim(Param("pCertificadoDigital"));
  // A typed serial wins; the one from PegarCertificadoOutorga is looked up only when the field is
  // empty.
  if (serial.empty()) serial = PegarCertificadoOutorga(Empresa());
  TnDesktopServices& servicos = ServicosDesktopPortal();
  // An empty serial is refused without asking the services, and a successful call leaves the
  // certificate loaded for the reads below.
  if (serial.empty() || !servicos.CarregarCertificadoPeloSerial(serial))
    throw Exception("Certificado digital não encontrado. Serial: " + serial);
  // Set only once the certificate is loaded, so a failed search leaves the values of the previous
  // check untouched.
  FCertificadoSerial = serial;
  FCertificadoNome = servicos.PegarNomeCertificado();
  // With outorga the certificate belongs to someone acting for the company, so its number need not
  // match. Otherwise both numbers are compared as digits only.
  if (Param("pUtilizarOutorga") != "1") {
    const std::string empresa = Digitos(TnMoxImportacaoeSocialUtil::LerInscricaoFederalEmpresa(Empresa()));
    // An empty company number is refused by itself; without that test it would match a certificate
    // that also yields no number.
    if (empresa.empty() || empresa != Digitos(servicos.PegarInscricaoFederalCertificado()))
      throw Exception("A inscrição da empresa não corresponde a inscrição do certificado selecionado");
  }
  if (!EhMatriculaValida(Trim(Param("pMatricula")))) throw Exception("O campo matrícula está incorreto");
}

void TnMoxDPImportacaoeSocialPortal::Executar() {
  TnDMDovodOroza::Executar();
  const int empresa = Empresa();
  TnDMConexao* con = nDMConexao();
  // The call returns the setting it replaces, which is kept so that both the normal end and the
  // failure path can put it back.
  const bool controleAnterior = con->ControleConexao(false);
  bool marcada = false;
  bool concluida = false;
  try {
    ImportandoPortaleSocial(empresa, true);
    // Set only after the mark was made, so the outer handler does not take away a mark that this
    // run failed to set.
    marcada = true;
    TnMoxImpPortaleSocialEtapa& controle = ControleImpPortaleSocialEtapa();
    try {
      controle.SetApenasPendentes(StrToIntDef(Trim(Param("pExecutarApenasPendentes")), 0) != 0);
      // The manager asks this same control which step may come next, so it has to know the company
      // and the selected events before the manager starts.
      controle.IniciarControleEtapas(empresa, Param("pEventos"));
      ControleImpPortaleSocialUtil().DefinirInscricaoFederalEmpresa(
          empresa, TnMoxImportacaoeSocialUtil::LerInscricaoFederalEmpresa(empresa));
      TnComponent* c = CriarDMNovo("TnMoxDPImportacaoeSocialGerenciaEventos");
      // A module of another class, or none at all, gives a null pointer here. The throw sits
      // inside the try so that the created component c is still destroyed.
      auto* gerente = dynamic_cast<TnMoxDPImportacaoeSocialGerenciaEventos*>(c);
      try {
        if (!gerente) throw Exception("Classe TnMoxDPImportacaoeSocialGerenciaEventos não registrada.");
        gerente->SetControlValues("pCodigoEmpresa", std::to_string(empresa));
        gerente->SetControlValues("pTempoProcessamento", Param("pTempoProcessamento"));
        gerente->SetControlValues("pEventos", Param("pEventos"));
        // Despite its alias this item carries the certificate's name, not the serial; the manager
        // hands it to the browser's SetCertificado.
        gerente->SetControlValues("SerialCertificado", FCertificadoNome);
        gerente->SetControlValues("pUtilizarOutorga", Param("pUtilizarOutorga"));
        // The manager writes to this screen's message tree, so its messages appear together with
        // the step results below.
        gerente->SetMsgTreeLista(GetMsgTreeLista());
        gerente->Executar();
        // Executar only asks for the log-in page without waiting for it. The steps go on while the
        // browser is shown, so their results are read after this call.
        gerente->ExibirModal();
      } catch (...) {
        // Destroying the manager clears its callbacks in the browser host, so it has to happen on
        // the failure path as well.
        DestruirDMDefinitivo(c);
        throw;
      }
      DestruirDMDefinitivo(c);
      // The run's step results in the message tree.
      for (const auto& [codigo, etapa] : controle.Etapas()) {
        // Only steps that ended in success or error give a line; those still pending or not
        // reached are passed over. An error without a text of its own is shown as "erro".
        const std::string nome = TnImpPortaleSocialEtapasEnum::GetName(codigo);
        if (etapa.Status == TnStatusEtapaImpPortaleSocial::Concluida)
          MsgTree(ntMsgConfirmacao, nome + ": concluída");
        else if (etapa.Status == TnStatusEtapaImpPortaleSocial::Erro)
          MsgTree(ntMsgErro, nome + ": " + (etapa.Mensagem.empty() ? std::string("erro") : etapa.Mensagem));
      }
      MsgTree(ntMsgInformacao, "Registro da execução: " + TnMoxDPImportacaoeSocialGerenciaEventos::ArquivoLog());
    } catch (...) {
      // The state of the steps is stored on failure too, so what was reached before the error is
      // not lost. The outer handler then does the rest of the clean-up.
      controle.GravarControleEtapas();
      throw;
    }
    controle.GravarControleEtapas();
    ImportandoPortaleSocial(empresa, false);
    // The mark is gone at this point; resetting the flag keeps the handler from removing it a
    // second time.
    marcada = false;
    concluida = true;
  } catch (...) {
    if (marcada) {
      try {
        // A failure here is swallowed on purpose: the exception that ended the run is the one the
        // caller must see, and the connection setting still has to be restored.
        ImportandoPortaleSocial(empresa, false);
      } catch (...) {
      }
    }
    con->ControleConexao(controleAnterior);
    LiberarControleImpPortaleSocial();
    throw;
  }
  // Put back before the results screen opens, because that screen runs a query of its own.
  con->ControleConexao(controleAnterior);
  if (concluida) AbrirResultados();
  LiberarControleImpPortaleSocial();
}

void TnMoxDPImportacaoeSocialPortal::AbrirResultados() {
  TnComponent* c = CriarDMNovo("TnMoxDPImportacaoeSocialResultados");
  try {
    auto* r = dynamic_cast<TnMoxDPImportacaoeSocialResultados*>(c);
    if (!r) throw Exception("Classe TnMoxDPImportacaoeSocialResultados não registrada.");
    r->SetControlValues("pCodigoEmpresa", std::to_string(Empresa()));
    // The results go into the caller's tree, below the messages of the run when Executar opened
    // the screen.
    r->SetMsgTreeLista(GetMsgTreeLista());
    r->Executar();
  } catch (...) {
    // The module is owned here and destroyed on both ways out, also when the cast or the query
    // fails.
    DestruirDMDefinitivo(c);
    throw;
  }
  DestruirDMDefinitivo(c);
}

void TnMoxDPImportacaoeSocialPortal::actExecutarReverterProcesso() {
  TnMoxReversaoImportacaoDadosPortaleSocial r;
  r.SetCodigoEmpresa(Empresa());
  r.ExecutarReversao();
}

// --- results screen -------------------------------------------------------------------------

const ParamItemDef TnMoxDPImportacaoeSocialResultados::Form[] = {
    {.Alias = "pCodigoEmpresa", .Caption = "Empresa", .Dicionario = "CODIGOEMPRESA", .Requerid = true},
    {.Alias = "pCodigoEtapa",
     .Caption = "Etapas",
     .Dicionario = "ETAPAIMPPORTALESOCIAL",
     .CtrlType = ntcComboBox,
     .ConsultMultSelect = true},
    {.Alias = "pCodigoStatus", .Caption = "Status", .Dicionario = "STATUSIMPPORTALESOCIAL", .ConsultMultSelect = true},
};

std::span<const ParamItemDef> TnMoxDPImportacaoeSocialResultados::FormParams() const { return Form; }

void TnMoxDPImportacaoeSocialResultados::GerarPrincAction(const TnClassInfo& c, TnActionList& l,
                                                         const TnNotifyEvent& e) {
  TnAction& a = NovaAction(c, l, e);
  a.Category = "01 Cadastro";
  a.SetCaption("Resultados");
  a.MenuIndex = 1;
  a.SetControlaDireito(false);
  a.CriarHTTP = false;
}

void TnMoxDPImportacaoeSocialResultados::DataModuleCreate() {
  TnDMDovodOroza::DataModuleCreate();
  GetForm().Caption = "Resultados";
  // Only reads.
  SetNaoCriarTrans(true);
}

void TnMoxDPImportacaoeSocialResultados::DepoisConfigurar(TnFrmVisual& form) { TnDMDovodOroza::DepoisConfigurar(form); }

std::string TnMoxDPImportacaoeSocialResultados::MontarSQL() const {
  std::string filtro;
  const int empresa = StrToIntDef(Trim(Param("pCodigoEmpresa")), 0);
  // A company of 0, which an empty item also gives, adds no condition, so the steps of all
  // companies are listed.
  if (empresa != 0) filtro += " AND CODIGOEMPRESA = " + InteiroParaSQL(empresa);
  const std::string etapas = Trim(Param("pCodigoEtapa"));
  if (!etapas.empty()) filtro += FilterInterval("CODIGOETAPA", etapas);
  const std::string status = Trim(Param("pCodigoStatus"));
  // The value 5 filters nothing, just like an empty item; the row statuses that Executar names run
  // from 0 to 4. It counts only when it is the whole value.
  if (!status.empty() && status != "5") filtro += FilterInterval("STATUS", status);
  // Each condition has to start with " AND ", five characters, as the first one is cut off here.
  // Company 12 alone turns " AND CODIGOEMPRESA = 12" into " WHERE CODIGOEMPRESA = 12".
  if (!filtro.empty()) filtro = " WHERE " + filtro.substr(5);
  return " SELECT *    FROM IMPPORTALESOCIALETAPAS " + filtro + " ORDER BY CODIGOEMPRESA " + "        , CODIGOETAPA ";
}

void TnMoxDPImportacaoeSocialResultados::Executar() {
  TnDMDovodOroza::Executar();
  // The grid below receives a plain pointer to this dataset, so it is kept in a member and
  // outlives this call.
  FFormDetalhe = ExecutarSQL(MontarSQL());
  // A second run would otherwise leave the earlier grid standing under the same name.
  GetForm().RemoverGrade("TnMoxDMImpPortaleSocialEEtapas");
  GetForm().CriarGrade(FFormDetalhe.get(), "TnMoxDMImpPortaleSocialEEtapas");
  for (FFormDetalhe->First(); !FFormDetalhe->Eof(); FFormDetalhe->Next()) {
    const auto codigo = static_cast<std::uint8_t>(FFormDetalhe->FieldByName("CODIGOETAPA")->AsInteger());
    const int st = FFormDetalhe->FieldByName("STATUS")->AsInteger();
    static const char* const kNomes[] = {"Pendente", "Selecionada", "Executando", "Erro", "Concluída"};
    // The range test guards the table: 4 gives "Concluída", while a status of 7 is shown as "7"
    // instead of reading past the end.
    const std::string nomeStatus = st >= 0 && st <= 4 ? kNomes[st] : std::to_string(st);
    MsgTree(st == 3 ? ntMsgErro : ntMsgInformacao,
            "Empresa " + FFormDetalhe->FieldByName("CODIGOEMPRESA")->AsString() + " - " +
                TnImpPortaleSocialEtapasEnum::GetName(codigo) + ": " + nomeStatus);
  }
  // The loop leaves the dataset at its end; it goes back to the first row for the grid and for
  // callers of Etapas.
  FFormDetalhe->First();
}

}  // namespace staffdesk

PL_REGISTER_CLASS(staffdesk::TnMoxDPImportacaoeSocialPortal);
PL_REGISTER_CLASS(staffdesk::TnMoxDPImportacaoeSocialResultados);
