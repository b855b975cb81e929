#include "staffdesk/esocialimport/periodic/nMoxDPImportacaoeSocialLerArquivos.h"

#include <algorithm>
#include <cctype>
#include <exception>
#include <filesystem>

#include "platform/core/Config.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/ExternalVars.h"
#include "platform/core/Interrupcao.h"
#include "platform/core/StrUtils.h"
#include "platform/db/Conexao.h"
#include "platform/db/LeiturasMemorizadas.h"
#include "platform/files/FileUtils.h"
#include "platform/files/ListaArquivosImportacao.h"
#include "platform/ui/Aviso.h"
#include "platform/ui/Progresso.h"
#include "staffdesk/esocialimport/engine/nMoxArquivoXMLImportacao.h"
#include "staffdesk/esocialimport/engine/nMoxImportacaoESocialCargo.h"
#include "staffdesk/esocialimport/engine/nMoxImportacaoESocialDesligamentos.h"
#include "staffdesk/esocialimport/engine/nMoxImportacaoESocialHistoricoContr.h"
#include "staffdesk/esocialimport/engine/nMoxImportacaoESocialRubrica.h"
#include "staffdesk/esocialimport/engine/nMoxSingletonDownloadArquivosXMLImportacao.h"
#include "staffdesk/esocialimport/engine/nMoxSingletonLista.h"
#include "staffdesk/esocialimport/engine/nMoxSingletonListaImportacao.h"
#include "staffdesk/esocialimport/engine/nMoxUtilLogExecImportacaoXML.h"
#include "staffdesk/esocialimport/periodic/nMoxEnviadosImportacao.h"
#include "staffdesk/esocialimport/periodic/nMoxGravacaoImportacao.h"
#include "staffdesk/esocialimport/periodic/nMoxImportacaoESocialFechamento.h"
#include "staffdesk/esocialimport/periodic/nMoxImportacaoESocialPagamentos.h"
#include "staffdesk/esocialimport/periodic/nMoxImportacaoESocialRemuneracao.h"
#include "staffdesk/esocialimport/periodic/nMoxReadXmlTag.h"
#include "staffdesk/esocialimport/periodic/nMoxeSocialEventoS1200.h"
#include "staffdesk/esocialimport/periodic/nMoxeSocialEventoS1210.h"
#include "staffdesk/esocialimport/periodic/nMoxeSocialEventoS1299.h"

namespace staffdesk {

using E = pl::TneSocialEvento;
using V = pl::TneSocialVersaoLeiaute;
namespace fs = std::filesystem;

namespace {

constexpr std::size_t kTamanhoLote = 500;
// Up to this many moved files are named one by one in the result.
constexpr int kMovidosListados = 10;
// Largest XML file read, in MB, unless the setting says otherwise: far
// above any real event (a few hundred KB), far below what exhausts memory.
constexpr int kTamanhoMaximoMBPadrao = 64;

// The employer's own tables, which the payroll keeps in the company's
// registration (they go out from it through the initial load): a file of
// them is named for what it is, not read.
const std::pair<const char*, const char*> kTabelasDoEmpregador[] = {
    {"EVTINFOEMPREGADOR", "S-1000 (informações do empregador)"},
    {"EVTTABESTAB", "S-1005 (estabelecimentos e obras)"},
    {"EVTTABLOTACAO", "S-1020 (lotações tributárias)"},
};

const std::pair<const char*, E> kEventos[] = {
    {"EVTADMISSAO", E::neS2200},     {"EVTALTCONTRATUAL", E::neS2206}, {"EVTAFASTTEMP", E::neS2230},
    {"EVTTSVINICIO", E::neS2300},    {"EVTTSVALTCONTR", E::neS2306},   {"EVTTABCARGO", E::neS1030},
    {"EVTTABRUBRICA", E::neS1010},   {"EVTALTCADASTRAL", E::neS2205},  {"EVTMONIT", E::neS2220},
    {"EVTTOXIC", E::neS2221},        {"EVTCAT", E::neS2210},           {"EVTDESLIG", E::neS2299},
    {"EVTFECHAEVPER", E::neS1299},   {"EVTREMUN", E::neS1200},         {"EVTPGTOS", E::neS1210},
    {"EVTTSVTERMINO", E::neS2399}};

const V kLeiautes[] = {V::nvlS01_00,   V::nvlS01_01,   V::nvlS01_02,   V::nvlS01_03,
                       V::nvl02_05_00NT, V::nvl02_04_00, V::nvl02_04_01, V::nvl02_04_02};

template <class Instancia>
TnListaLoteImportacao Lista(int ordem, const char* nome) {
  return ListaLoteImportacao<Instancia>(ordem, nome);
}

// The lists of this plug-in's readers; the lists of the other readers
// register themselves the same way.
[[maybe_unused]] const bool kListas = [] {
  RegistrarListaLoteImportacao(Lista<TnInstanciaListaRubrica>(10, "TnMoxSingletonListaRubrica"));
  RegistrarListaLoteImportacao(Lista<TnInstanciaListaCargo>(20, "TnMoxSingletonListaCargo"));
  RegistrarListaLoteImportacao(Lista<TnInstanciaListaHistoricoContr>(30, "TnMoxSingletonListaHistoricoContr"));
  RegistrarListaLoteImportacao(Lista<TnInstanciaListaDesligamentos>(80, "TnMoxSingletonListaDesligamentos"));
  RegistrarListaLoteImportacao(Lista<TnInstanciaListaRemuneracao>(90, "TnMoxSingletonListaRemuneracao"));
  RegistrarListaLoteImportacao(Lista<TnInstanciaListaPagamentos>(100, "TnMoxSingletonListaPagamentos"));
  RegistrarListaLoteImportacao(Lista<TnInstanciaListaFechamento>(110, "TnMoxSingletonListaFechamento"));
  return true;
}();

std::string Nome(const std::string& caminho) { return fs::path(caminho).filename().string(); }

}  // namespace

std::shared_ptr<TnMoxeSocialEventoBind> TnMoxDPImportacaoeSocialXMLFabricaBind::CriarXMLBind(E evento) {
  switch (evento) {
    case E::neS2200: return TnMoxeSocialEventoS2200Bind::New();
    case E::neS2206: return TnMoxeSocialEventoS2206Bind::New();
    case E::neS2230: return TnMoxeSocialEventoS2230Bind::New();
    case E::neS2300: return TnMoxeSocialEventoS2300Bind::New();
    case E::neS2306: return TnMoxeSocialEventoS2306Bind::New();
    case E::neS1030: return TnMoxeSocialEventoS1030Bind::New();
    case E::neS1010: return TnMoxeSocialEventoS1010Bind::New();
    case E::neS2205: return TnMoxeSocialEventoS2205Bind::New();
    case E::neS2220: return TnMoxeSocialEventoS2220NPBind::New();
    case E::neS2210: return TnMoxeSocialEventoS2210NPBind::New();
    case E::neS2299: return TnMoxeSocialEventoS2299Bind::New();
    case E::neS1299: return TnMoxeSocialEventoS1299Bind::New();
    case E::neS1200: return TnMoxeSocialEventoS1200Bind::New();
    case E::neS1210: return TnMoxeSocialEventoS1210Bind::New();
    case E::neS2399: return TnMoxeSocialEventoS2399Bind::New();
    default: return nullptr;
  }
}

const pl::ParamItemDef TnMoxDPImportacaoeSocialLerArquivos::Form[] = {
    {.Alias = "pCodigoEmpresa", .Caption = "Empresa a Importar", .Dicionario = "codigoempresa",
     .Hint = "Empresa a Importar", .Requerid = true, .CaptionSeparador = "Dados da Empresa"},
    {.Alias = "pEventos", .Caption = "Eventos", .Dicionario = "eventosesocial", .CtrlType = pl::ntcCheckListBox,
     .ConsultMultSelect = true, .Requerid = true, .CaptionSeparador = "Filtros"},
    {.Alias = "pDiretorio", .Caption = "Diretório XML", .Dicionario = "DICDIRETORIOABRIR"},
    {.Alias = "pAreaTrabalhoImportacao", .Caption = "Area Trabalho", .Dicionario = "DICSIMNAO", .Value = "0"},
    {.Alias = "pSequenciaImportacao", .Visible = false},
    {.Alias = "pLimparArquivosTemporarios", .Dicionario = "DICSIMNAO", .Visible = false, .Value = "1"},
    {.Alias = "pImportacaoAutomatizada", .Dicionario = "DICSIMNAO", .Visible = false, .Value = "0"},
    {.Alias = "pCodigoEmpresaDownload", .Visible = false},
};

std::span<const pl::ParamItemDef> TnMoxDPImportacaoeSocialLerArquivos::FormParams() const { return Form; }

void TnMoxDPImportacaoeSocialLerArquivos::GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l,
                                                          const pl::TnNotifyEvent& e) {
  pl::TnAction& a = pl::NovaAction(c, l, e);
  a.Category = "08 Utilitários\\105 Saneamento e Adequações ao eSocial\\05 Portabilidade";
  a.SetCaption("Importação Dados eSocial - Ler Arquivos");
  a.MenuIndex = 40;
}

void TnMoxDPImportacaoeSocialLerArquivos::DataModuleCreate() {
  pl::TnDMDovodOroza::DataModuleCreate();
  SetMsgTreeExibir(true);
  // Each batch commits on its own before its files move: no transaction
  // around the whole run.
  FNaoCriarTrans = true;
}

E TnMoxDPImportacaoeSocialLerArquivos::ReconhecerEvento(const std::string& texto) {
  std::string t = pl::Trim(texto);
  std::transform(t.begin(), t.end(), t.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  for (const auto& [marca, evento] : kEventos)
    if (t.find(marca) != std::string::npos) return evento;
  return E{};
}

V TnMoxDPImportacaoeSocialLerArquivos::ReconhecerLeiaute(const std::string& texto) {
  for (V v : kLeiautes)
    if (texto.find(pl::TneSocialVersaoLeiauteEnum::GetName(v, pl::tiName)) != std::string::npos) return v;
  return V{};
}

namespace {

// The run's company is the active one while it reads (the readers check each
// file's employer against it): a run from the command line, where no company
// was chosen on the main window, reads the company it was given.
class TEmpresaAtivaDaLeitura {
 public:
  explicit TEmpresaAtivaDaLeitura(int empresa)
      : havia_(pl::ExisteExternalVar("gCodigoEmpresaAtiva")), antes_(pl::PegarValorExternalVar("gCodigoEmpresaAtiva")) {
    if (empresa > 0) pl::SetarValorExternalVar("gCodigoEmpresaAtiva", std::to_string(empresa));
  }
  ~TEmpresaAtivaDaLeitura() {
    if (havia_) pl::SetarValorExternalVar("gCodigoEmpresaAtiva", antes_);
    else pl::RemoverExternalVar("gCodigoEmpresaAtiva");
  }
  TEmpresaAtivaDaLeitura(const TEmpresaAtivaDaLeitura&) = delete;
  TEmpresaAtivaDaLeitura& operator=(const TEmpresaAtivaDaLeitura&) = delete;

 private:
  bool havia_;
  std::string antes_;
};

}  // namespace

void TnMoxDPImportacaoeSocialLerArquivos::Executar() {
  pl::TnDMDovodOroza::Executar();
  const TEmpresaAtivaDaLeitura empresaAtiva(pl::StrToIntDef(pl::Trim(Param("pCodigoEmpresa")), 0));
  // The admission list may outlive a run: its look-ups are read again.
  LimparCacheLeituraImportacao();
  // The readers of this folder reader's lists, again after any test that took them out.
  RegistrarLeitoresS1200();
  RegistrarLeitoresS1210();
  RegistrarLeitoresS1299();
  pl::TnGeradorListaArquivosImportacao listador;
  FDiretorio = Param("pDiretorio");
  FAreaTrabalhoImportacao = Param("pAreaTrabalhoImportacao");
  FSequenciaImportacao = 0;
  pl::TryStrToInt(pl::Trim(Param("pSequenciaImportacao")), FSequenciaImportacao);
  FImportacaoAutomatizada = Param("pImportacaoAutomatizada") == "1";
  FCodigoEmpresaDownload = 0;
  pl::TryStrToInt(pl::Trim(Param("pCodigoEmpresaDownload")), FCodigoEmpresaDownload);
  FListaArquivos.clear();
  FFalhas = 0;
  FLotes = 0;
  FImportados = 0;
  FLidosNaoGravados = 0;
  FIgnorados.clear();
  FMovidos.clear();
  FEnviados.clear();
  FEnviadosGravados.clear();
  FEnviadosExistentes.clear();
  AUtilLogExecImportacaoXML.reset();
  if (FImportacaoAutomatizada) {
    const pl::TDateTime hoje = pl::DateOf(pl::Now());
    AUtilLogExecImportacaoXML = std::make_unique<TnMoxUtilLogExecImportacaoXML>(
        FCodigoEmpresaDownload, hoje, TnMoxUtilLogExecImportacaoXML::ProximaSequencia(FCodigoEmpresaDownload, hoje));
    AUtilLogExecImportacaoXML->InsereLogExecImportacaoXML(pl::Now());
  }
  // The failed files' archive, once, in the run's output folder; the
  // summary says where it is.
  bool arquivado = false;
  auto arquivar = [&] {
    if (arquivado || Param("pLimparArquivosTemporarios") != "1") return;
    arquivado = true;
    auto* d = nMoxSingletonDownloadArquivosXMLImportacaoAtual();
    if (!d) return;
    if (d->CodigoEmpresa == 0) d->CodigoEmpresa = pl::StrToIntDef(pl::Trim(Param("pCodigoEmpresa")), 0);
    d->CompactarArquivosXMLErro();
    if (!d->DiretorioArquivoErroZip().empty() && FAVisos)
      FAVisos->AddInformacao("Cópias dos arquivos XML com erro da empresa " + std::to_string(d->CodigoEmpresa) +
                             " gravadas em " + d->DiretorioArquivoErroZip() + ".");
  };
  auto fechamento = [&] {
    if (AUtilLogExecImportacaoXML) {
      if (auto* d = nMoxSingletonDownloadArquivosXMLImportacaoAtual())
        for (const TXMLErros* e : d->GetValues())
          AUtilLogExecImportacaoXML->InsereLogExecImportacaoXMLMsg(e->NomeArquivo, e->Evento, e->MsgErro);
    }
    if (Param("pLimparArquivosTemporarios") == "1") {
      arquivar();
      listador.Clear();
    }
    if (AUtilLogExecImportacaoXML) {
      AUtilLogExecImportacaoXML->AtualizaFinalLogExecImportacaoXML(pl::Now(),
                                                                   static_cast<int>(FListaArquivos.size()));
      // No archive row when no zip was made.
      if (auto* d = nMoxSingletonDownloadArquivosXMLImportacaoAtual())
        if (!d->DiretorioArquivoErroZip().empty())
          AUtilLogExecImportacaoXML->InsereLogExecImportacaoXMLArq(d->DiretorioArquivoErroZip());
      AUtilLogExecImportacaoXML.reset();
    }
  };
  try {
    FAVisos = std::make_unique<pl::TnAviso>(GetMsgTreeLista());
    FAVisos->LimparTodosOsAvisos();
    if (FAreaTrabalhoImportacao == "1" && pl::PastaExiste(FDiretorio)) {
      // A run stopped after a batch committed left its files to be moved.
      std::vector<std::string> naoMovidos;
      FImportados += TnLoteArquivosImportados::ConcluirPendentes(pl::IncluirBarraFinal(FDiretorio), &naoMovidos,
                                                                  &FMovidos);
      if (FImportados > 0)
        FAVisos->AddInformacao(std::to_string(FImportados) +
                               (FImportados == 1 ? " arquivo XML gravado numa leitura interrompida foi movido"
                                                 : " arquivos XML gravados numa leitura interrompida foram movidos") +
                               " para \"Importados\".");
      for (const std::string& m : naoMovidos)
        FAVisos->AddErro("Arquivo XML gravado, mas não movido para \"Importados\": " + m);
    }
    FListaArquivos = listador.Exec({FDiretorio, {".xml"}, {"importados"}});
    pl::TnFraProgresso progresso;
    progresso.ConfigurarProgressoTotal(static_cast<long long>(FListaArquivos.size()), "Lendo Arquivos XML...");
    std::vector<std::string> lote;
    auto processar = [&] {
      // A stop asked for is honoured between batches: what the earlier
      // batches committed (and moved) stays, this one is not begun.
      pl::VerificarInterrupcao();
      ProcessarLote(lote);
      lote.clear();
    };
    for (const std::string& caminho : FListaArquivos) {
      lote.push_back(caminho);
      if (lote.size() == kTamanhoLote) processar();
    }
    if (!lote.empty()) processar();
    AvisarResultado();
    arquivar();
    FAVisos->Listar();
  } catch (...) {
    // Stopped: the batches committed before stay, and the clerk is told.
    if (pl::InterrupcaoSolicitada() && FImportados > 0)
      pl::InformarTrabalhoMantido(std::to_string(FImportados) +
                                  (FImportados == 1 ? " arquivo XML importado" : " arquivos XML importados") +
                                  " antes da interrupção permanece" + (FImportados == 1 ? "" : "m") +
                                  " gravado" + (FImportados == 1 ? "" : "s") + " e em \"Importados\".");
    fechamento();
    FAVisos.reset();
    throw;
  }
  fechamento();
  FAVisos.reset();
}

void TnMoxDPImportacaoeSocialLerArquivos::AvisarResultado() {
  if (!FEnviadosGravados.empty())
    FAVisos->AddInformacao(
        "Eventos já enviados ao eSocial registrados como processados (o banco já tem os dados "
        "deles; a carga inicial não os envia de novo): " +
        TextoContagemEnviados(FEnviadosGravados) + ".");
  if (!FEnviadosExistentes.empty())
    FAVisos->AddInformacao("Eventos já registrados antes como enviados ao eSocial, nada gravado de novo: " +
                           TextoContagemEnviados(FEnviadosExistentes) + ".");
  const int ignorados = static_cast<int>(FIgnorados.size());
  for (const std::string& i : FIgnorados) FAVisos->AddAviso("Arquivo XML ignorado: " + i);
  auto plural = [](int n, const char* um, const char* varios) { return std::to_string(n) + (n == 1 ? um : varios); };
  const std::string contagem = plural(FImportados, " arquivo importado", " arquivos importados") + ", " +
                               plural(FFalhas, " recusado", " recusados") + ", " +
                               plural(ignorados, " ignorado", " ignorados") + ".";
  if (FFalhas == 0 && ignorados == 0) {
    FAVisos->AddConfirmacao("Leitura dos arquivos XML realizada com sucesso!");
    if (FImportados > 0) FAVisos->AddInformacao(contagem);
    if (FListaArquivos.empty() && FImportados == 0)
      FAVisos->AddInformacao("Nenhum arquivo XML a importar na pasta " + FDiretorio +
                             " (os de \"Importados\" já foram lidos).");
  } else if (FFalhas > 0) {
    FAVisos->AddErro("Leitura dos arquivos XML finalizada com falhas: " + std::to_string(FFalhas) +
                     (FFalhas == 1 ? " arquivo não foi importado." : " arquivos não foram importados.") + " " +
                     contagem);
  } else if (FImportados == 0 &&
             (FAreaTrabalhoImportacao == "1" ||
              (FLidosNaoGravados > 0 &&
               !(TnInstanciaListaCargoRascunho::Atual() && TnInstanciaListaCargoRascunho::Atual()->Count() > 0)))) {
    FAVisos->AddErro("Nenhum arquivo XML foi importado: " + contagem);
  } else {
    FAVisos->AddAviso("Leitura dos arquivos XML concluída: " + contagem);
  }
  // Where the imported files went: the folder and the count, and the
  // names when they are few enough to read.
  if (!FMovidos.empty()) {
    std::vector<std::string> nomes = FMovidos;
    std::sort(nomes.begin(), nomes.end());
    const int n = static_cast<int>(nomes.size());
    std::string linha = plural(n, " arquivo XML da pasta ", " arquivos XML da pasta ") + FDiretorio +
                        (n == 1 ? " movido" : " movidos") + " para \"Importados\"";
    if (n <= kMovidosListados) {
      linha += ": ";
      for (int i = 0; i < n; ++i) linha += (i == 0 ? "" : ", ") + nomes[i];
    }
    FAVisos->AddInformacao(linha + ".");
  }
}

void TnMoxDPImportacaoeSocialLerArquivos::ProcessarLote(const std::vector<std::string>& lote) {
  ++FLotes;
  for (const TnListaLoteImportacao& l : ListasLoteImportacao()) l.Liberar();
  FEnviados.clear();
  {
    // The employer and establishment look-ups of the batch's files go to
    // the server once per distinct inscription (until something is written).
    pl::TLeiturasMemorizadas leituras;
    for (const std::string& caminho : lote) {
      try {
        LerArquivo(caminho);
      } catch (const std::exception& e) {
        ++FFalhas;
        const std::string texto =
            "Não foi possível realizar a leitura do arquivo XML: " + Nome(caminho) + " : " + e.what();
        FAVisos->AddErro(texto);
        if (AUtilLogExecImportacaoXML)
          AUtilLogExecImportacaoXML->InsereLogExecImportacaoXMLMsg(
              Nome(caminho), FEvento == E{} ? std::string() : pl::TneSocialEventoEnum::GetName(FEvento, pl::tiName),
              texto);
      }
    }
  }
  // The batch's rows commit together, each record under its own save point
  // (one refused record does not undo the others); the files move into
  // "Importados" only after the commit, so a failed or killed batch leaves
  // them all in the folder for the next run.
  TnLoteArquivosImportados movimento;
  int recusados = 0;
  std::map<std::string, int> gravados, existentes;
  // A batch with nothing to store opens no transaction and takes no lock of
  // the company (its row would say files were staged).
  bool algoAGravar = false;
  if (FAreaTrabalhoImportacao == "1") {
    algoAGravar = !FEnviados.empty();
    for (const TnListaLoteImportacao& l : ListasLoteImportacao()) algoAGravar = algoAGravar || l.Registros() > 0;
  } else {
    algoAGravar = TnInstanciaListaCargoRascunho::Atual() && TnInstanciaListaCargoRascunho::Atual()->Count() > 0;
  }
  if (!algoAGravar) {
    if (FAreaTrabalhoImportacao != "1") {
      TnInstanciaListaCargo::Liberar();
      TnMoxSingletonCargos::Release();
    }
    if (AoConcluirLote) AoConcluirLote(FLotes);
    return;
  }
  try {
    pl::TTransacao t(pl::nDMConexao(), 1);
    // Another run's batch of the company commits first; this one then meets its rows.
    TravarImportacaoEmpresa(pl::StrToIntDef(pl::Trim(Param("pCodigoEmpresa")), 0));
    if (FAreaTrabalhoImportacao == "1") {
      // The staged rows the batch's records meet, read once per table.
      TnGravadasLoteImportacao gravadas;
      for (const auto* r : nMoxSingletonListaRemuneracao().GetValues())
        gravadas.Incluir(r->CodigoEmpresa, r->PerApur, r->CPFTrab);
      for (const auto* r : nMoxSingletonListaPagamentos().GetValues())
        gravadas.Incluir(r->CodigoEmpresa, r->PerApur, r->CPFTrab);
      for (const TnListaLoteImportacao& l : ListasLoteImportacao()) recusados += l.Persistir(FAVisos.get());
      for (const TnEnviadoImportacao& e : FEnviados) {
        ++(GravarEnviadoImportacao(e) ? gravados : existentes)[e.Evento];
        if (e.MoverArquivo) ArquivoImportado(e.Diretorio, e.NomeArquivo);
      }
    } else {
      auto& rascunho = TnInstanciaListaCargoRascunho::Get();
      rascunho.SetAvisos(FAVisos.get());
      rascunho.Persistir();
    }
    movimento.Registrar();
    t.Commit();
  } catch (const std::exception& e) {
    const int n = movimento.Pendentes() + recusados;
    FFalhas += n;
    FAVisos->AddErro(std::string("Não foi possível gravar os arquivos XML do lote ") + std::to_string(FLotes) +
                     "; nada deste lote foi gravado e os arquivos continuam na pasta: " + e.what());
    if (FAreaTrabalhoImportacao != "1") {
      TnInstanciaListaCargo::Liberar();
      TnMoxSingletonCargos::Release();
    }
    return;
  }
  FFalhas += recusados;
  for (const auto& [evento, n] : gravados) FEnviadosGravados[evento] += n;
  for (const auto& [evento, n] : existentes) FEnviadosExistentes[evento] += n;
  std::vector<std::string> naoMovidos;
  FImportados += movimento.Concluir(&naoMovidos, &FMovidos);
  for (const std::string& m : naoMovidos)
    FAVisos->AddErro("Arquivo XML gravado, mas não movido para \"Importados\" (a próxima leitura da pasta "
                     "tenta movê-lo outra vez): " + m);
  if (FAreaTrabalhoImportacao != "1") {
    TnInstanciaListaCargo::Liberar();
    TnMoxSingletonCargos::Release();
  }
  if (AoConcluirLote) AoConcluirLote(FLotes);
}

void TnMoxDPImportacaoeSocialLerArquivos::LerArquivo(const std::string& caminho) {
  FArquivo = caminho;
  FEvento = E{};
  FVersaoLeiaute = V{};
  FNrRecibo.clear();
  const long long limiteMB = pl::nConfig().GetInteger("TamanhoMaximoArquivoXMLeSocialMB", kTamanhoMaximoMBPadrao);
  std::error_code ec;
  const auto tamanho = fs::file_size(caminho, ec);
  if (!ec && limiteMB > 0 && tamanho > static_cast<std::uintmax_t>(limiteMB) * 1024 * 1024)
    throw pl::Exception("o arquivo tem " + std::to_string(tamanho / (1024 * 1024)) +
                        " MB, acima do limite de " + std::to_string(limiteMB) +
                        " MB para um XML do eSocial (configuração TamanhoMaximoArquivoXMLeSocialMB).");
  const std::string conteudo = pl::LerArquivo(caminho);
  // Before any of it reaches the database.
  ConferirCodificacaoXMLImportacao(Nome(caminho), conteudo);
  if (!pl::Trim(conteudo).empty()) {
    FEvento = ReconhecerEvento(conteudo);
    FVersaoLeiaute = ReconhecerLeiaute(conteudo);
  }
  FNrRecibo = pl::Trim(TReadXmlTag::Read(conteudo)->Get({"eSocial", "retornoEvento", "recibo", "nrRecibo"}));
  const int codigo = pl::TneSocialEventoEnum::EnumToValue(FEvento);
  const bool selecionado = pl::BitLigado(Param("pEventos"), codigo) ||
                           (FAreaTrabalhoImportacao != "1" && FEvento == E::neS1030);
  const fs::path relativo = fs::path(caminho).lexically_relative(fs::path(FDiretorio));
  const std::string nomeArquivo =
      relativo.empty() || relativo.native()[0] == '.' ? Nome(caminho) : relativo.generic_string();
  // In the work area, an employer's table, an admission or a leave the
  // database holds is eSocial's already: recorded as processed with the
  // batch (an admission the admission import reads, when selected, goes
  // there; a leave the database lacks goes to the leave import, when selected).
  if (const std::string enviado = EventoEnviadoImportacao(conteudo);
      FAreaTrabalhoImportacao == "1" && !enviado.empty() && !(enviado == "S-2200" && selecionado)) {
    std::string motivo;
    if (auto e = ReconhecerEnviadoImportacao(enviado, conteudo, &motivo)) {
      e->Diretorio = pl::IncluirBarraFinal(FDiretorio);
      e->NomeArquivo = nomeArquivo;
      e->Versao = static_cast<int>(ReconhecerLeiaute(conteudo));
      FEnviados.push_back(*e);
      // A rubric goes on to its staged relation when its event is selected.
      if (enviado != "S-1010" || !selecionado) return;
      FEnviados.back().MoverArquivo = false;
    } else if ((enviado != "S-1010" && enviado != "S-2230") || !selecionado) {
      FIgnorados.push_back(Nome(caminho) + " : o evento " + enviado +
                           " não foi registrado como já enviado ao eSocial: " + motivo);
      return;
    }
  }
  // Left where it is, named in the result.
  if (FEvento == E{}) {
    std::string maiusculo = conteudo;
    std::transform(maiusculo.begin(), maiusculo.end(), maiusculo.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    for (const auto& [marca, nome] : kTabelasDoEmpregador)
      if (maiusculo.find(marca) != std::string::npos) {
        FIgnorados.push_back(Nome(caminho) + " : o evento " + nome +
                             " não é lido pela importação: o empregador, os estabelecimentos e as lotações "
                             "tributárias são os do cadastro da empresa no sistema (empresa, estabelecimentos, "
                             "lotações e configuração do eSocial), de onde a carga inicial os envia.");
        return;
      }
    FIgnorados.push_back(Nome(caminho) + " : não é um evento do eSocial reconhecido pelo sistema.");
    return;
  }
  if (!selecionado) {
    FIgnorados.push_back(Nome(caminho) + " : o evento " + pl::TneSocialEventoEnum::GetName(FEvento, pl::tiName) +
                         " não foi selecionado.");
    return;
  }
  if (FVersaoLeiaute == V{}) {
    FIgnorados.push_back(Nome(caminho) + " : a versão do leiaute do eSocial não foi reconhecida.");
    return;
  }
  FEventoeSocial = TnMoxDPImportacaoeSocialXMLFabricaBind::CriarXMLBind(FEvento);
  if (!FEventoeSocial)
    throw pl::Exception("O evento " + pl::TneSocialEventoEnum::GetName(FEvento, pl::tiName) +
                        " não é importado pelo sistema.");
  // The file is known by its path under the chosen folder: two files of one
  // name in two subfolders are two records of the run.
  FEventoeSocial->SetEvento(FEvento)
      .SetVersaoLeiaute(FVersaoLeiaute)
      .SetNrRecibo(FNrRecibo)
      .SetConteudoXml(conteudo)
      .SetDiretorio(pl::IncluirBarraFinal(FDiretorio))
      .SetNomeArquivo(nomeArquivo)
      .SetAvisos(FAVisos.get())
      .SetSequenciaImportacao(FSequenciaImportacao)
      .SetImportacaoAutomatizada(FImportacaoAutomatizada);
  FEventoeSocial->Executar();
  // Another employer's file: left where it is, named and counted.
  if (const auto* leitor = FEventoeSocial->GetEventoBase(); leitor && leitor->EmpregadorRecusado()) {
    const auto ini = conteudo.find("<nrInsc>"), fim = conteudo.find("</nrInsc>");
    const std::string inscricao =
        ini != std::string::npos && fim != std::string::npos && fim > ini ? pl::Trim(conteudo.substr(ini + 8, fim - ini - 8))
                                                                          : std::string();
    FIgnorados.push_back(Nome(caminho) + " : o empregador do arquivo (inscrição " + inscricao + ") não é o da empresa " +
                         pl::Trim(Param("pCodigoEmpresa")) + ".");
    return;
  }
  // Outside the import work area a batch stores only the job positions (as
  // drafts); an admission stays with the caller that reads it. Any other
  // event read is not stored by this run: said, not told as imported.
  if (FAreaTrabalhoImportacao != "1" && FEvento != E::neS1030 && FEvento != E::neS2200) {
    ++FLidosNaoGravados;
    FIgnorados.push_back(Nome(caminho) + " : o evento " + pl::TneSocialEventoEnum::GetName(FEvento, pl::tiName) +
                         " foi lido e não foi gravado: fora da área de trabalho da importação (Area Trabalho = Sim, "
                         "ou \"Executar Importação XML\"), esta leitura grava só os cargos (S-1030), em rascunho.");
  }
}

}  // namespace staffdesk

PL_REGISTER_CLASS(staffdesk::TnMoxDPImportacaoeSocialLerArquivos);
