/*
 * Runs one import of eSocial XML files and hands its number to the wizard. Executar settles the
 * company and the folder, reserves a sequence number and lets a reader created by class name stage
 * the files under it. It then groups the staged rows into relations and starts the automatic
 * relations and rubric checks. The number, the folder and the path of the error archive live in
 * fields, because the reader, the download button and Hide use them in later calls.
 */
#include "staffdesk/esocialimport/workspace/nMoxDPExecImportacaoeSocialXML.h"
#include "staffdesk/esocialimport/workspace/nMoxDPRelacoesImpXML.h"

#include <algorithm>
#include <exception>
#include <filesystem>
#include <vector>

#include "platform/core/ClassRegistry.h"
#include "platform/core/Exceptions.h"
#include "platform/core/ExternalVars.h"
#include "platform/core/ModeFlags.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SQLDataSet.h"
#include "platform/ui/Aviso.h"
#include "platform/ui/Dialogos.h"
#include "platform/ui/Progresso.h"
#include "staffdesk/esocialimport/engine/nMoxImportacaoESocialCargo.h"
#include "staffdesk/esocialimport/engine/nMoxImportacaoESocialRubrica.h"
#include "staffdesk/esocialimport/engine/nMoxSingletonDownloadArquivosXMLImportacao.h"
#include "staffdesk/esocialimport/workspace/nMoxImportacaoESocialRelacoes.h"

namespace staffdesk {

namespace fs = std::filesystem;

namespace {

// Option 0 takes the downloaded packages, option 1 a local folder. The expressions on pDiretorio
// keep the two in step: with 1 the folder is enabled and required, with 0 it is cleared, so a path
// typed earlier does not survive the switch. Of the invisible entries, an empty pCodigoEmpresa
// falls back to the active company, and pImportacaoAutomatizada at 1 suppresses the closing
// question.
const pl::ParamItemDef kForm[] = {
    {.Alias = "pOpcaoImportacao",
     .Caption = "Origem Importação XML",
     .CtrlType = pl::ntcComboBox,
     .CtrlNameValues = "Central de Download XML=0;Arquivos XML Local=1",
     .Requerid = true,
     .Value = "0",
     .CaptionSeparador = "Importação Dados eSocial"},
    {.Alias = "pDiretorio",
     .Caption = "Diretório",
     .Dicionario = "DICDIRETORIOABRIR",
     .Tipo = pl::TnTipoValor::Texto,
     .ExprRequired = "IGUAL(POPCAOIMPORTACAO, 1)",
     .ExprEnabled = "IGUAL(POPCAOIMPORTACAO, 1)",
     .ExprClear = "IGUAL(POPCAOIMPORTACAO, 0)"},
    {.Alias = "pAreaTrabalhoImportacao", .Dicionario = "DICSIMNAO", .Visible = false, .Value = "1"},
    {.Alias = "pCodigoEmpresa", .Visible = false, .Tipo = pl::TnTipoValor::Texto},
    {.Alias = "pImportacaoAutomatizada", .Dicionario = "DICSIMNAO", .Visible = false, .Value = "0"},
};

constexpr const char* kSim = "1";
constexpr const char* kSeqGerador = "GEN_SEQIMPORTACAOXML";

// The staging tables whose SEQIMPORTACAO make up the import sequence, in the
// order of the statement.
constexpr const char* kTabelasStaging[] = {
    "IMPXMLAFASTAMENTORELAC", "IMPXMLALTCADASTRAL", "IMPXMLALTCADASTRALDEP", "IMPXMLCARGORELAC",
    "IMPXMLCAT",              "IMPXMLDESLIG",       "IMPXMLEXAMES",          "IMPXMLHISTORICOCONTR",
    "IMPXMLRUBRICARELAC",     "IMPXMLREMUNERACAO",  "IMPXMLPAGAMENTOS"};

// Reads a company code without throwing. One to nine digits pass, so the greatest result,
// 999999999, fits an int and std::stoi cannot run out of range. " 42 " gives 42, while "", "12a",
// "-5" and a ten-digit text give 0.
int InteiroOuZero(const std::string& s) {
  const std::string t = pl::Trim(s);
  if (t.empty() || t.size() > 9 || !std::all_of(t.begin(), t.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return 0;
  return std::stoi(t);
}

// The staging tables present in the database: the event readers that write
// some of them come with their own tables.
std::vector<std::string> TabelasPresentes(const std::vector<std::string>& nomes) {
  // The names enter the statement unescaped and are later compared with upper-cased catalogue
  // names, so callers must pass fixed names in capitals. At least one is needed, because an empty
  // IN list is not valid SQL.
  std::string lista;
  for (const std::string& n : nomes) lista += (lista.empty() ? "'" : ", '") + n + "'";
  // PostgreSQL folds unquoted names to lower case, hence UPPER, and the search stays in the
  // current schema so that a namesake elsewhere does not count. The other branch reads Firebird's
  // catalogue, where names are padded with blanks and need TRIM.
  const bool pg = pl::nDMConexao()->PegarTipoCon() == pl::TTipoCon::PostgreSQL;
  auto ds = pl::ExecutarSQL(pg ? "SELECT UPPER(table_name) AS T FROM information_schema.tables WHERE "
                                 "table_schema = current_schema() AND UPPER(table_name) IN (" +
                                     lista + ")"
                               : "SELECT TRIM(RDB$RELATION_NAME) AS T FROM RDB$RELATIONS WHERE RDB$RELATION_NAME IN (" +
                                     lista + ")");
  std::vector<std::string> presentes;
  for (; !ds->Eof(); ds->Next()) presentes.push_back(pl::UpperCase(pl::Trim(ds->Fields(0)->AsString())));
  std::vector<std::string> r;
  for (const std::string& n : nomes)
    if (std::find(presentes.begin(), presentes.end(), n) != presentes.end()) r.push_back(n);
  return r;
}

bool TabelaPresente(const char* nome) { return !TabelasPresentes({nome}).empty(); }

void Progresso(pl::TnDMPower& tela, const char* texto) { tela.GetProgresso().MostrarTexto(nullptr, texto); }

}  // namespace

void TnMoxDPExecImportacaoeSocialXML::GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l,
                                                       const pl::TnNotifyEvent& e) {
  pl::TnAction& a = pl::NovaAction(c, l, e);
  a.Category = "08 Utilitários\\105 Saneamento e Adequações ao eSocial\\05 Portabilidade";
  a.SetCaption("Importação Dados eSocial");
  a.SetControlaDireito(false);
}

std::span<const pl::ParamItemDef> TnMoxDPExecImportacaoeSocialXML::FormParams() const { return kForm; }

void TnMoxDPExecImportacaoeSocialXML::DataModuleCreate() {
  pl::TnDMDovodOroza::DataModuleCreate();
  // Every staged record and relation row is its own transaction.
  SetNaoCriarTrans(true);
  // Later code only switches the button's visibility: off when the form is configured and when a
  // run starts, on when a run leaves an error archive.
  GetForm().CriarToolButton("ActDownloadErros", "Baixar XMLs com Erros", -1, [this] { ActDownloadErrosExecute(); });
}

// Dereferences the button unchecked, so it may be called only after DataModuleCreate has added the
// button under this same name.
pl::TnToolButton& TnMoxDPExecImportacaoeSocialXML::ActDownloadErros() { return *GetForm().Botao("ActDownloadErros"); }

bool TnMoxDPExecImportacaoeSocialXML::DownloadErrosVisivel() { return ActDownloadErros().Visible; }

void TnMoxDPExecImportacaoeSocialXML::DepoisConfigurar(pl::TnFrmVisual& form) {
  SetMsgTreeExibir(true);
  pl::TnDMDovodOroza::DepoisConfigurar(form);
  // -1 means that no run has taken place since the form was configured.
  FSequenciaImportacao = -1;
  ActDownloadErros().Visible = false;
}

// Takes the maximum of each present table, then the maximum of those; naming an absent table would
// fail the whole statement. An empty table yields NULL, which the outer MAX ignores: 7, NULL and
// 12 give 12. If all are empty, the outer query still returns one row holding NULL, which becomes
// 0.
int TnMoxDPExecImportacaoeSocialXML::MaiorSequenciaImportacao() {
  std::vector<std::string> nomes(std::begin(kTabelasStaging), std::end(kTabelasStaging));
  std::string sql;
  for (const std::string& t : TabelasPresentes(nomes))
    sql += (sql.empty() ? "" : " UNION ALL ") + std::string("SELECT MAX(SEQIMPORTACAO) AS SEQ FROM ") + t;
  if (sql.empty()) return 0;
  auto ds = pl::ExecutarSQL("SELECT MAX(SEQ) AS SEQ FROM (" + sql + ") S");
  return ds->Eof() || ds->Fields(0)->IsNull() ? 0 : ds->Fields(0)->AsInteger();
}

int TnMoxDPExecImportacaoeSocialXML::NovaSequenciaImportacao() {
  const std::int64_t minimo = static_cast<std::int64_t>(MaiorSequenciaImportacao()) + 1;
  // Example: with 41 as the greatest staged number the minimum is 42. If the sequence answers 5,
  // the second call advances it by 42 - 5 = 37 and lands on 42, provided no other session draws in
  // between. An answer of 50 is kept as it is.
  std::int64_t n = pl::PegarProximaSequence(kSeqGerador);
  // Rows staged by hand or before the sequence existed: jump over them.
  if (n < minimo) n = pl::PegarProximaSequence(kSeqGerador, static_cast<int>(minimo - n));
  return static_cast<int>(n);
}

void TnMoxDPExecImportacaoeSocialXML::Executar() {
  LimparMsgTreeLista();
  pl::TnDMDovodOroza::Executar();
  // What decides is whether the parameter is filled, not whether it is valid: "abc" gives 0 and
  // does not fall back to the active company.
  AEmpresaDownload = !Param("pCodigoEmpresa").empty() ? InteiroOuZero(Param("pCodigoEmpresa"))
                                                      : InteiroOuZero(pl::PegarValorExternalVar("gCodigoEmpresaAtiva"));
  ActDownloadErros().Visible = false;
  pl::TnAviso avisos(GetMsgTreeLista());
  const bool central = Param("pOpcaoImportacao") == "0";
  if (central) {
    auto& download = nMoxSingletonDownloadArquivosXMLImportacao();
    download.CodigoEmpresa = AEmpresaDownload;
    download.TipoImportacao = tiImportacaoXML;
    download.LimparDiretorio();
  }
  {
    // The download object lives for the read and the archive only.
    struct Liberar {
      bool ativo;
      // Runs on every way out of the block, including an exception from the reader. With a local
      // folder the flag is false, as that run never used the download object.
      ~Liberar() {
        if (ativo) LiberarSingletonDownloadArquivosXMLImportacao();
      }
    } liberar{central};
    if (central) {
      Progresso(*this, "Preparando Arquivos Para Importação...");
      // A failure here is listed but does not end the run: the reader still goes over whatever is
      // in the folder, and the later stages follow.
      try {
        nMoxSingletonDownloadArquivosXMLImportacao().Exec();
      } catch (const std::exception& e) {
        avisos.AddErro(std::string("Erro ao preparar os arquivos para a importação: ") + e.what());
      }
      GetProgresso().Esconder();
    }
    FDiretorio = central ? nMoxSingletonDownloadArquivosXMLImportacao().DiretorioBase() : Param("pDiretorio");
    // Reserved before the reader starts, because the reader receives the number as a parameter and
    // the review steps select their rows by it.
    FSequenciaImportacao = NovaSequenciaImportacao();
    ExecutarLeitor();
    if (central) {
      try {
        auto& download = nMoxSingletonDownloadArquivosXMLImportacao();
        // The path is saved before Clear, since the button handler needs it after the download
        // object has been released.
        FDiretorioArquivosComErroZip = download.DiretorioArquivoErroZip();
        download.Clear();
        if (!pl::EhCloud() && !FDiretorioArquivosComErroZip.empty() && fs::exists(FDiretorioArquivosComErroZip))
          ActDownloadErros().Visible = true;
      } catch (const std::exception& e) {
        avisos.AddErro(std::string("Erro ao compactar o arquivo de XMLs com erros na importação: ") + e.what());
      }
    }
  }
  Progresso(*this, "Inserindo dados nas tabelas...");
  // The order from here on matters: the relation rows have to exist before the automatic relations
  // can work on them, and the rubrics are related before the two checks of the rubrics in use.
  PreencherRelacoes(avisos);
  Progresso(*this, "Relacionamento Automático Cargo...");
  TnMoxImportacaoESocialCargo::RelacionamentoAutomaticoCargo();
  Progresso(*this, "Relacionamento Automático Sindicato...");
  TnMoxImportacaoESocialSindicato::RelacionamentoAutomaticoSindicato();
  Progresso(*this, "Relacionamento Automático Causa Demissão...");
  RelacionarCausasDemissaoAutomaticamente(pl::StrToIntDef(pl::Trim(pl::PegarValorExternalVar("gCodigoEmpresaAtiva")), 0));
  Progresso(*this, "Relacionamento Automático Rubrica...");
  TnMoxImportacaoESocialRubrica::RelacionamentoAutomaticoRubrica();
  Progresso(*this, "Validando Rubricas usadas no S-1200...");
  TnMoxImportacaoESocialRubrica::ValidaRubricaUsada1200();
  Progresso(*this, "Validando Rubricas usadas no S-2299...");
  TnMoxImportacaoESocialRubrica::ValidaRubricaUsada2299();
  GetProgresso().Esconder();
  avisos.Listar();
  // The dialog answers with the position of the pressed button, so 0 is "Sim". In an automated run
  // the condition fails before the dialog is reached, so the run does not wait for an answer.
  if (ActDownloadErros().Visible && Param("pImportacaoAutomatizada") != kSim &&
      pl::nMessageDlg("Ocorreram erros durante a importação. Deseja realizar o download dos XMLs com erro?",
                      pl::mtConfirmation, {"Sim", "Não"}) == 0)
    ActDownloadErrosExecute();
}

// Creates the reader through the class registry and drives it by parameter names, neither of which
// the compiler can check, so a renamed class or parameter shows up only at run time. The guard
// destroys the reader even when the cast or the run throws.
void TnMoxDPExecImportacaoeSocialXML::ExecutarLeitor() {
  pl::TnComponent* c = pl::CriarDMNovo("TnMoxDPImportacaoeSocialLerArquivos");
  struct Destruir {
    pl::TnComponent*& c;
    ~Destruir() {
      if (c) pl::DestruirDMDefinitivo(c);
    }
  } destruir{c};
  auto* leitor = dynamic_cast<pl::TnDMDovodOroza*>(c);
  if (!leitor) throw pl::Exception("A classe \"TnMoxDPImportacaoeSocialLerArquivos\" não é do tipo esperado.");
  leitor->SetControlValues("pDiretorio", FDiretorio);
  leitor->SetControlValues("pEventos", kEventos);
  leitor->SetControlValues("pAreaTrabalhoImportacao", Param("pAreaTrabalhoImportacao"));
  leitor->SetControlValues("pSequenciaImportacao", std::to_string(FSequenciaImportacao));
  leitor->SetControlValues("pImportacaoAutomatizada", Param("pImportacaoAutomatizada"));
  leitor->SetControlValues("pCodigoEmpresaDownload", std::to_string(AEmpresaDownload));
  // The reader's panel asks for the company of the run as well.
  leitor->SetControlValues("pCodigoEmpresa", std::to_string(AEmpresaDownload));
  // Files in a folder chosen by the user are not temporary, so the reader is told not to clear
  // them. For downloaded packages its own default stays.
  if (Param("pOpcaoImportacao") != "0") leitor->SetControlValues("pLimparArquivosTemporarios", "0");
  leitor->SetMsgTreeLista(GetMsgTreeLista());
  leitor->Executar();
}

// GROUP BY reduces the staged rows to distinct combinations, and each is persisted once: three
// contracts of one company with the same CODCARGO, NMCARGO and CODCBO make one cargo object. No
// query filters by SEQIMPORTACAO, so combinations from earlier imports that are still staged are
// presented again on each run.
void TnMoxDPExecImportacaoeSocialXML::PreencherRelacoes(pl::TnAviso& avisos) {
  auto texto = [](const pl::TnClientDataSet& ds, const char* campo) { return ds.FieldByName(campo)->AsString(); };
  auto inteiro = [](const pl::TnClientDataSet& ds, const char* campo) {
    const pl::TField* f = ds.FieldByName(campo);
    return f->IsNull() ? 0 : f->AsInteger();
  };
  {
    auto ds = pl::ExecutarSQL(
        "SELECT CODIGOEMPRESA, QTDHRSSEM, TPJORNADA, TMPPARC, DSCJORN FROM IMPXMLHISTORICOCONTR WHERE DSCJORN <> '' "
        "GROUP BY CODIGOEMPRESA, QTDHRSSEM, TPJORNADA, TMPPARC, DSCJORN");
    for (; !ds->Eof(); ds->Next()) {
      TnMoxImportacaoESocialEscala r;
      r.Avisos = &avisos;
      r.CodigoEmpresa = inteiro(*ds, "CODIGOEMPRESA");
      r.QtdHrsSem = ds->FieldByName("QTDHRSSEM")->IsNull() ? 0.0 : ds->FieldByName("QTDHRSSEM")->AsFloat();
      r.TpJornada = inteiro(*ds, "TPJORNADA");
      r.TmpParc = inteiro(*ds, "TMPPARC");
      r.DscJorn = texto(*ds, "DSCJORN");
      r.PersistirDados();
    }
  }
  {
    // Has no condition on CODCARGO, unlike the escala and sindicato queries, so rows with an empty
    // code arrive too. A different name or CBO under the same code gives a separate object.
    auto ds = pl::ExecutarSQL(
        "SELECT CODIGOEMPRESA, CODCARGO, NMCARGO, CODCBO FROM IMPXMLHISTORICOCONTR "
        "GROUP BY CODIGOEMPRESA, CODCARGO, NMCARGO, CODCBO");
    for (; !ds->Eof(); ds->Next()) {
      TnMoxImportacaoESocialCargo r;
      r.CodigoEmpresa = inteiro(*ds, "CODIGOEMPRESA");
      r.CodigoCargoXML = texto(*ds, "CODCARGO");
      r.NomeCargo = texto(*ds, "NMCARGO");
      r.CBOCargo = texto(*ds, "CODCBO");
      r.PersistirDadosImp();
    }
  }
  {
    auto ds = pl::ExecutarSQL(
        "SELECT CODIGOEMPRESA, CNPJSINDCATEGPROF FROM IMPXMLHISTORICOCONTR WHERE CNPJSINDCATEGPROF <> '' "
        "GROUP BY CODIGOEMPRESA, CNPJSINDCATEGPROF");
    for (; !ds->Eof(); ds->Next()) {
      TnMoxImportacaoESocialSindicato r;
      r.Avisos = &avisos;
      r.CodigoEmpresa = inteiro(*ds, "CODIGOEMPRESA");
      r.CnpjSindCategProf = texto(*ds, "CNPJSINDCATEGPROF");
      r.PersistirDados();
    }
  }
  // Leaves and exams are staged by their own readers' tables.
  if (TabelaPresente("IMPXMLAFASTAMENTORELAC")) {
    auto ds = pl::ExecutarSQL(
        "SELECT CODIGOEMPRESA, CODMOTAFAST FROM IMPXMLAFASTAMENTORELAC WHERE CODMOTAFAST <> '' "
        "GROUP BY CODIGOEMPRESA, CODMOTAFAST");
    for (; !ds->Eof(); ds->Next()) {
      TnMoxImportacaoESocialSituacao r;
      r.Avisos = &avisos;
      r.CodigoEmpresa = inteiro(*ds, "CODIGOEMPRESA");
      r.CodigoMotivoAfastamento = texto(*ds, "CODMOTAFAST");
      r.PersistirDados();
    }
  }
  if (TabelaPresente("IMPXMLEXAMES")) {
    auto ds = pl::ExecutarSQL(
        "SELECT CODIGOEMPRESA, CPFRESP, NMRESP, NRCRMRESP, UFCRMRESP FROM IMPXMLEXAMES "
        "GROUP BY CODIGOEMPRESA, CPFRESP, NMRESP, NRCRMRESP, UFCRMRESP");
    for (; !ds->Eof(); ds->Next()) {
      TnMoxImportacaoESocialResponsavelExame r;
      r.Avisos = &avisos;
      r.CodigoEmpresa = inteiro(*ds, "CODIGOEMPRESA");
      r.CPFResponsavel = texto(*ds, "CPFRESP");
      r.NomeResponsavel = texto(*ds, "NMRESP");
      r.NumeroCRM = texto(*ds, "NRCRMRESP");
      r.UFCRM = texto(*ds, "UFCRMRESP");
      r.PersistirDados();
    }
  }
  {
    auto ds = pl::ExecutarSQL(
        "SELECT CODIGOEMPRESA, MTVDESLIG FROM IMPXMLDESLIG WHERE COALESCE(MTVDESLIG, '') <> '' "
        "GROUP BY CODIGOEMPRESA, MTVDESLIG");
    for (; !ds->Eof(); ds->Next()) {
      TnMoxImportacaoESocialCausaDemissao r;
      r.Avisos = &avisos;
      r.CodigoEmpresa = inteiro(*ds, "CODIGOEMPRESA");
      r.MotivoDesligamento = texto(*ds, "MTVDESLIG");
      r.PersistirDados();
    }
  }
}

void TnMoxDPExecImportacaoeSocialXML::ActDownloadErrosExecute() {
  pl::TnAviso avisos(GetMsgTreeLista());
  const std::string pasta = pl::Trim(
      pl::nInputBox("Baixar XMLs com Erros", "Selecione o local para salvar o arquivo XML com erros.", ""));
  if (pasta.empty()) return;
  try {
    std::string destino = (fs::path(pasta) / "ErrosImportacao.zip").string();
    // Each retry cuts off ".zip" and appends the counter to the name just tried, so the suffixes
    // add up: ErrosImportacao.zip, ErrosImportacao_1.zip, ErrosImportacao_1_2.zip.
    for (int contador = 1; fs::exists(destino); ++contador)
      destino = destino.substr(0, destino.size() - 4) + "_" + std::to_string(contador) + ".zip";
    // copy_file throws when it fails, which skips the removal, so the source archive is deleted
    // only once the copy exists.
    fs::copy_file(FDiretorioArquivosComErroZip, destino);
    if (fs::exists(FDiretorioArquivosComErroZip)) fs::remove(FDiretorioArquivosComErroZip);
    avisos.AddConfirmacao("Arquivo com XMLs com erros baixado com sucesso");
  } catch (const std::exception& e) {
    avisos.AddErro(std::string("Erro ao baixar o arquivo com os XMLs com erros: ") + e.what());
  }
  avisos.Listar();
}

void TnMoxDPExecImportacaoeSocialXML::SetControl(pl::IWizardControl* controle) {
  FWizardControl = controle;
  if (FWizardControl) FWizardControl->RegistrarProximoItem(this, [] {});
}

// Publishes the results for the following steps; without a wizard control there is nobody to tell.
// Normally the number is that of the last run, or -1 before one. In the cloud edition, with option
// 0 or a filled folder, the greatest staged number is passed instead, and 1 when nothing is
// staged.
void TnMoxDPExecImportacaoeSocialXML::Hide() {
  if (!FWizardControl) return;
  FWizardControl->SetValor("pDiretorio", pl::Variant(Param("pDiretorio")));
  int seq = FSequenciaImportacao;
  if (pl::EhCloud() && (!Param("pDiretorio").empty() || Param("pOpcaoImportacao") == "0"))
    seq = std::max(1, MaiorSequenciaImportacao());
  FWizardControl->SetValor("pSequenciaParametro", pl::Variant(std::to_string(seq)));
}

}  // namespace staffdesk

PL_REGISTER_CLASS(staffdesk::TnMoxDPExecImportacaoeSocialXML);
