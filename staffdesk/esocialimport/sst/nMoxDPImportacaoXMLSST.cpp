#include "staffdesk/esocialimport/sst/nMoxDPImportacaoXMLSST.h"
#include "staffdesk/esocialimport/sst/nMoxImportacaoSSTValidacao.h"

#include <algorithm>
#include <cctype>
#include <exception>
#include <filesystem>
#include <sstream>

#include "platform/core/Exceptions.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/SQLDataSet.h"
#include "platform/db/SqlFiltros.h"
#include "platform/files/FileUtils.h"
#include "platform/files/ListaArquivosImportacao.h"
#include "platform/ledger/eSocialControleXML.h"
#include "platform/ui/Aviso.h"
#include "platform/ui/Progresso.h"
#include "staffdesk/esocialimport/sst/nMoxeSocialEventoSST.h"

namespace staffdesk {

using E = pl::TneSocialEvento;
using V = pl::TneSocialVersaoLeiaute;
namespace fs = std::filesystem;

namespace {

const std::pair<const char*, E> kEventosSST[] = {
    {"EVTCAT", E::neS2210}, {"EVTMONIT", E::neS2220}, {"EVTTOXIC", E::neS2221}, {"EVTEXPRISCO", E::neS2240}};

// Layouts in the order they are looked for, with the code the Bind gets.
const std::pair<V, V> kLeiautesSST[] = {
    {V::nvlS01_03, V::nvlS01_03}, {V::nvlS01_02, V::nvlS01_02}, {V::nvlS01_01, V::nvlS01_01},
    {V::nvlS01_00, V::nvlS01_00NT}};

std::string Maiusculas(std::string t) {
  std::transform(t.begin(), t.end(), t.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return t;
}

std::vector<std::string> Dividir(const std::string& texto, char sep) {
  std::vector<std::string> r;
  std::string parte;
  std::istringstream s(texto);
  while (std::getline(s, parte, sep)) r.push_back(parte);
  if (!texto.empty() && texto.back() == sep) r.emplace_back();
  return r;
}

std::string Nome(const std::string& caminho) { return fs::path(caminho).filename().string(); }

}  // namespace

// --- factory -----------------------------------------------------------------------------------

std::shared_ptr<TnMoxeSocialEventoBind> TnMoxDPImportacaoeSocialSSTXMLFabricaBind::CriarXMLBind(E evento) {
  switch (evento) {
    case E::neS2210: return TnMoxeSocialEventoS2210Bind::New();
    case E::neS2220: return TnMoxeSocialEventoS2220Bind::New();
    case E::neS2221: return TnMoxeSocialEventoS2221Bind::New();
    case E::neS2240: return TnMoxeSocialEventoS2240Bind::New();
    default: return nullptr;
  }
}

// --- folder reader -----------------------------------------------------------------------------

const pl::ParamItemDef TnMoxDPImportacaoeSocialSSTLerArquivos::Form[] = {
    {.Alias = "pDiretorio", .Caption = "Diretório XML", .Dicionario = "DICDIRETORIOABRIR"},
    {.Alias = "pSequencia", .Visible = false},
};

std::span<const pl::ParamItemDef> TnMoxDPImportacaoeSocialSSTLerArquivos::FormParams() const { return Form; }

void TnMoxDPImportacaoeSocialSSTLerArquivos::GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l,
                                                             const pl::TnNotifyEvent& e) {
  pl::TnAction& a = pl::NovaAction(c, l, e);
  a.Category = "08 Utilitários\\105 Saneamento e Adequações ao eSocial\\05 Portabilidade";
  a.SetCaption("Importação Dados eSocial - Ler Arquivos");
  a.MenuIndex = 40;
  a.SetControlaDireito(false);
}

void TnMoxDPImportacaoeSocialSSTLerArquivos::DepoisConfigurar(pl::TnFrmVisual& form) {
  FAvisos.reset();
  SetMsgExibir(false);
  SetMsgTreeExibir(false);
  pl::TnDMDovodOroza::DepoisConfigurar(form);
  GetForm().Caption = "Importação Dados eSocial - Ler Arquivos";
}

void TnMoxDPImportacaoeSocialSSTLerArquivos::DataModuleDestroy() {
  FAvisos.reset();
  pl::TnDMDovodOroza::DataModuleDestroy();
}

// Every line that opens an eSocial element is a candidate root line, so
// that an event inside a return envelope is found by its own root; on one
// line, the candidate starts at the element. Without any, the last line.
TnMoxDPImportacaoeSocialSSTLerArquivos::TnReconhecimento TnMoxDPImportacaoeSocialSSTLerArquivos::Reconhecer(
    const std::vector<std::string>& linhas) {
  TnReconhecimento r;
  if (linhas.empty()) return r;
  std::vector<std::string> candidatos;
  for (const std::string& linha : linhas) {
    const std::string alta = Maiusculas(linha);
    for (std::size_t p = alta.find("<ESOCIAL"); p != std::string::npos; p = alta.find("<ESOCIAL", p + 1))
      candidatos.push_back(linha.substr(p));
  }
  if (candidatos.empty()) candidatos.push_back(linhas.back());
  for (const std::string& raiz : candidatos) {
    const std::vector<std::string> pecas = Dividir(raiz, '/');
    if (pecas.size() < 6) continue;
    r.TemRaiz = true;
    const std::string evento = Maiusculas(pl::Trim(pecas[5]));
    E achado{};
    for (const auto& [marca, e] : kEventosSST)
      if (evento == marca) {
        achado = e;
        break;
      }
    if (achado == E{}) continue;
    std::string juntas;
    for (const std::string& p : pecas) juntas += p + "\n";
    for (const auto& [leiaute, codigo] : kLeiautesSST)
      if (juntas.find(pl::TneSocialVersaoLeiauteEnum::GetName(leiaute, pl::tiName)) != std::string::npos) {
        r.Evento = achado;
        r.Leiaute = codigo;
        return r;
      }
  }
  return r;
}

void TnMoxDPImportacaoeSocialSSTLerArquivos::Executar() {
  pl::TnDMDovodOroza::Executar();
  FDiretorio = Param("pDiretorio");
  if (pl::Trim(FDiretorio).empty()) throw pl::Exception("O campo Diretório não foi informado");
  {
    pl::TnGeradorListaArquivosImportacao listador;
    FListaArquivos = listador.Exec({FDiretorio, {".xml"}, {"importados"}});
    listador.Clear();
  }
  pl::TnFraProgresso progresso;
  progresso.MostrarSimples();
  progresso.ConfigurarProgressoTotal(static_cast<long long>(FListaArquivos.size()), "Importando XML...");
  const int sequencia = static_cast<int>(pl::TnDMSQLDataSet().PegarProximoCodigoSomente("IMPORTACAOSSTMENSAGENS", "SEQ", ""));
  SetControlValues("pSequencia", std::to_string(sequencia));
  if (FListaArquivos.empty()) {
    // Nothing to read is said, not left to a silent run.
    MsgTree(pl::ntMsgAviso, "A pasta " + FDiretorio + " não tem arquivo XML a importar (os arquivos de \"Importados\" "
                            "já foram lidos): nada foi importado.");
    return;
  }
  TnMoxCacheImportacaoSST cache;  // this run's company and contract look-ups
  cache.SetArquivos(FListaArquivos.size());
  for (const std::string& caminho : FListaArquivos) {
    progresso.IncProgressoTotal();
    Processar(caminho, sequencia);
  }
  const std::size_t n = FListaArquivos.size();
  MsgTree(pl::ntMsgInformacao, std::to_string(n) + (n == 1 ? " arquivo XML lido" : " arquivos XML lidos") +
                                   " da pasta " + FDiretorio + " e movido" + (n == 1 ? "" : "s") + " para \"" +
                                   pl::JuntarCaminho(FDiretorio, "Importados") + "\".");
}

void TnMoxDPImportacaoeSocialSSTLerArquivos::Processar(const std::string& caminho, int sequencia) {
  const std::string nome = Nome(caminho);
  FArquivo = caminho;
  FConteudoArquivo.clear();
  FConteudoLinha.clear();
  FEvento = E{};
  FVersaoLeiaute = V{};
  FAvisos = std::make_unique<pl::TnAviso>(GetMsgTreeLista());
  FAvisos->LimparTodosOsAvisos();
  try {
    const std::string conteudo = pl::LerArquivo(caminho);
    if (!pl::Utf8Valido(conteudo))
      throw pl::Exception("o arquivo não está codificado em UTF-8.");
    FConteudoArquivo = Dividir(conteudo, '\n');
    while (!FConteudoArquivo.empty() && pl::Trim(FConteudoArquivo.back()).empty()) FConteudoArquivo.pop_back();
    const TnReconhecimento r = Reconhecer(FConteudoArquivo);
    FEvento = r.Evento;
    FVersaoLeiaute = r.Leiaute;
    if (FConteudoArquivo.empty())
      FAvisos->AddAviso("O arquivo XML " + nome + " não foi importado: o arquivo está vazio.");
    else if (!r.TemRaiz)
      FAvisos->AddAviso("O arquivo XML " + nome +
                        " não foi importado: não foi possível ler o elemento eSocial e o seu namespace.");
    else if (FEvento == E{} || FVersaoLeiaute == V{})
      FAvisos->AddAviso("O arquivo XML " + nome +
                        " não foi importado: não é um evento S-2210, S-2220, S-2221 ou S-2240 de um leiaute S-1.0 "
                        "a S-1.3.");
    else {
      pl::RecusarDoctypeXML(conteudo);
      EntregarArquivo(sequencia, nome);
    }
  } catch (const std::exception& e) {
    FAvisos->AddErro("Não foi possível importar o XML: " + nome + " : " + e.what());
  }
  // Every file ends in the chosen folder's "Importados", read or not.
  try {
    pl::MoverArquivo(caminho, pl::JuntarCaminho(pl::JuntarCaminho(FDiretorio, "Importados"), nome), true);
  } catch (const std::exception& e) {
    FAvisos->AddErro(e.what());
  }
  FConteudoArquivo.clear();
  FAvisos->Listar();
}

void TnMoxDPImportacaoeSocialSSTLerArquivos::EntregarArquivo(int sequencia, const std::string& nome) {
  FEventoeSocial = TnMoxDPImportacaoeSocialSSTXMLFabricaBind::CriarXMLBind(FEvento);
  std::string texto;
  for (const std::string& linha : FConteudoArquivo) texto += linha + "\n";
  FEventoeSocial->SetEvento(FEvento)
      .SetAvisos(FAvisos.get())
      .SetVersaoLeiaute(FVersaoLeiaute)
      .SetConteudoXml(texto)
      .SetNomeArquivo(nome)
      .SetSequencia(sequencia);
  FEventoeSocial->Executar();
}

// --- screen ------------------------------------------------------------------------------------

const pl::ParamItemDef TnMoxDPImportacaoXMLSST::Form[] = {
    {.Alias = "pDiretorio", .Caption = "Diretório", .Dicionario = "DICDIRETORIOABRIR", .Requerid = true},
    {.Alias = "pSequencia", .Caption = "Sequencia", .Visible = false},
};

std::span<const pl::ParamItemDef> TnMoxDPImportacaoXMLSST::FormParams() const { return Form; }

void TnMoxDPImportacaoXMLSST::GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l,
                                               const pl::TnNotifyEvent& e) {
  pl::TnAction& a = pl::NovaAction(c, l, e);
  a.Category = "00 Áreas de Trabalho\\23 SST";
  a.SetCaption("Importação XML");
  a.ClassAreaTrabalho = "TnMoxDPAreaTrabalhoLaudoMedicoSST";
}

void TnMoxDPImportacaoXMLSST::DataModuleCreate() {
  pl::TnDMDovodOroza::DataModuleCreate();
  // Each event is written in a transaction of its own.
  SetNaoCriarTrans(true);
  OpcoesDiretorio =
      "Filter=Arquivo de importação(*.xml)|*.xml|Arquivo de importação compactado(*.zip)|*.zip;DefaulExt=xml";
}

void TnMoxDPImportacaoXMLSST::DepoisConfigurar(pl::TnFrmVisual& form) {
  FADMRelatorio = nullptr;
  SetMsgExibir(true);
  SetMsgTreeExibir(false);
  pl::TnDMDovodOroza::DepoisConfigurar(form);
  GetForm().Caption = "Importação XML SST";
  GetForm().CriarToolButton("Visualizar", "Visualizar", 42, [this] { VisualizarMensagens(); }, "F11").Hint =
      Dica("Visualizar");
  GetForm().CriarLabel("lblAtencao",
                       "ATENÇÃO! \r\nEsta rotina SOMENTE deve ser executada para empresas que utilizam outro sistema "
                       "de SST e realizam a importação do XML pelo Tovaris. \r\nConfigure a(s) empresa(s) com a opção "
                       "\"Utiliza PPP/SST = Importação XML\" disponível na área de trabalho do SST, aba Configurações "
                       "Iniciais, opção PPP/SST.",
                       "clRed");
}

void TnMoxDPImportacaoXMLSST::DataModuleDestroy() {
  if (FADMRelatorio) {
    FADMRelatorio = nullptr;
    pl::DestruirDM("TnMoxDMImportacaoSstMensagens", "TnMoxDPImportacaoXMLSST");
  }
  pl::TnDMDovodOroza::DataModuleDestroy();
}

void TnMoxDPImportacaoXMLSST::Executar() {
  pl::TnDMDovodOroza::Executar();
  struct Visualizar {
    TnMoxDPImportacaoXMLSST* t;
    ~Visualizar() {
      try {
        t->VisualizarMensagens();
      } catch (...) {
      }
    }
  } visualizar{this};
  FDiretorio = Param("pDiretorio");
  auto* leitor = dynamic_cast<TnMoxDPImportacaoeSocialSSTLerArquivos*>(
      pl::CriarDM("TnMoxDPImportacaoeSocialSSTLerArquivos", nullptr, "TnMoxDPImportacaoXMLSST"));
  if (!leitor) throw pl::Exception("TnMoxDPImportacaoeSocialSSTLerArquivos: classe não registrada");
  struct Destruir {
    ~Destruir() { pl::DestruirDM("TnMoxDPImportacaoeSocialSSTLerArquivos", "TnMoxDPImportacaoXMLSST"); }
  } destruir;
  leitor->SetControlValues("pDiretorio", FDiretorio);
  leitor->SetMsgTreeLista(GetMsgTreeLista());
  try {
    leitor->Executar();
  } catch (...) {
    pl::TryStrToInt(pl::Trim(leitor->Param("pSequencia")), FSequencia);
    throw;
  }
  FSequencia = 0;
  pl::TryStrToInt(pl::Trim(leitor->Param("pSequencia")), FSequencia);
  SetControlValues("pSequencia", std::to_string(FSequencia));
}

void TnMoxDPImportacaoXMLSST::VisualizarMensagens() {
  if (!FADMRelatorio) {
    FADMRelatorio = dynamic_cast<TnMoxDMImportacaoSstMensagens*>(
        pl::CriarDM("TnMoxDMImportacaoSstMensagens", nullptr, "TnMoxDPImportacaoXMLSST"));
    if (!FADMRelatorio) throw pl::Exception("TnMoxDMImportacaoSstMensagens: classe não registrada");
  }
  FADMRelatorio->CriarForm();
  FADMRelatorio->Refresh();
  pl::TnClientDataSet& ds = FADMRelatorio->nClientDataSet();
  ds.SetFiltered(false);
  ds.SetFilter("SEQ=" + pl::ValorParaSQL(pl::Variant(FSequencia)));
  ds.SetFiltered(true);
}

// --- messages ----------------------------------------------------------------------------------

namespace {

pl::TnDefCadastro DefinicaoMensagens() {
  pl::TnDefCadastro d;
  d.Classe = "TnMoxDMImportacaoSstMensagens";
  d.TipoObjeto = 1;
  d.Tabela = "IMPORTACAOSSTMENSAGENS";
  d.SQL = "SELECT T_T.SEQ, T_T.IDEVENTO, T_T.NOMEARQ, T_T.DATAHORAIMP, T_T.CODIGOEMPRESA, T_T.INSCRFEDERAL, "
          "T_T.CODIGOFUNCCONTR, T_T.MATRICULAESOCIAL, T_T.CPFFUNC, T_T.EVENTO, T_T.MENSAGEM, T_T.XML FROM "
          "IMPORTACAOSSTMENSAGENS T_T ORDER BY T_T.SEQ, T_T.IDEVENTO";
  d.Caption = "Mensagens da Importação do SST";
  d.TipoForm = "ntfCadCxGrid";
  d.CadCons = "nMoxDCImportacaoSstMensagens";
  d.Chave = "SEQ;IDEVENTO";
  d.Ordem = "SEQ,IDEVENTO";
  d.Atributos = "*";
  d.Relatorios = {"nmoxRRImportacaoSSTXML"};
  d.ClassePropria = true;
  const std::pair<const char*, const char*> colunas[] = {
      {"SEQ", ""},
      {"IDEVENTO", "Identificador Evento"},
      {"NOMEARQ", "Nome do Arquivo"},
      {"DATAHORAIMP", "Data Hora Importação"},
      {"CODIGOEMPRESA", "Código da empresa"},
      {"INSCRFEDERAL", ""},
      {"CODIGOFUNCCONTR", "Código do Contrato"},
      {"MATRICULAESOCIAL", "Matrícula eSocial"},
      {"CPFFUNC", "CPF"},
      {"EVENTO", "Evento"},
      {"MENSAGEM", "Mensagem"},
      {"XML", ""},
  };
  for (const auto& [nome, rotulo] : colunas) {
    pl::TnColunaCadastro c;
    c.Nome = nome;
    c.Rotulo = rotulo;
    c.SomenteLeitura = true;
    if (c.Nome == "DATAHORAIMP") c.Dica = "Data e Hora da Importação";
    if (c.Nome == "CODIGOFUNCCONTR") c.Dica = "Código do Contrato do Funcionário";
    if (c.Nome == "CODIGOEMPRESA") c.MensagemFaixa = "Código da empresa inválido!";
    d.Colunas.push_back(std::move(c));
  }
  pl::TnMenuCadastro m;
  m.Categoria = "01 Cadastros";
  m.Ordem = 0;
  m.CriarMenu = false;
  m.AreaTrabalho = "TnMoxDPAreaTrabalhoLaudoMedicoSST";
  d.Menus.push_back(m);
  return d;
}

const pl::TnDefCadastro& Mensagens() {
  static const pl::TnDefCadastro d = DefinicaoMensagens();
  return d;
}

}  // namespace

TnMoxDMImportacaoSstMensagens::TnMoxDMImportacaoSstMensagens() : TnDMClientDataSetCadastro(Mensagens()) {}

void TnMoxDMImportacaoSstMensagens::GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l,
                                                     const pl::TnNotifyEvent& e) {
  pl::GerarActionsCadastro(Mensagens(), c, l, e);
}

void TnMoxDMImportacaoSstMensagens::DepoisConfigurar(pl::TnFrmVisual& form) {
  pl::TnDMClientDataSetCadastro::DepoisConfigurar(form);
  HabilitaDesabilitaActions({pl::adsInserir, pl::adsEditar, pl::adsExcluir, pl::adsGravar}, false);
}

// --- work area ---------------------------------------------------------------------------------

void TnMoxDPAreaTrabalhoLaudoMedicoSST::GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l,
                                                         const pl::TnNotifyEvent& e) {
  pl::TnAction& a = pl::NovaAction(c, l, e);
  a.Category = "00 Áreas de Trabalho";
  a.SetCaption("SST");
  a.MenuIndex = 23;
}

void TnMoxDPAreaTrabalhoLaudoMedicoSST::DataModuleCreate() {
  pl::TnDMDovodOrozaAreaTrabalho::DataModuleCreate();
  FNaoCriarTrans = true;
}

namespace {

void CriarMenuAreaTrabalhoSST(pl::TnMenu& menu) {
  pl::TnMenu::Item& importacao = menu.Add("Importação XML");
  menu.AddItem(importacao, "Importação XML", "TnMoxDPImportacaoXMLSST");
  menu.AddItem(importacao, "Mensagens importação XML do SST", "TnMoxDPRelatorioImportacaoSSTXML");
  menu.AddItem(importacao, "Transações de importações XML do SST", "TnMoxDPRelatorioImportacaoSSTTransacao");
}

struct TnRegistroMenuSST {
  TnRegistroMenuSST() { pl::RegistrarMenuAreaTrabalho("TnMoxDPAreaTrabalhoLaudoMedicoSST", CriarMenuAreaTrabalhoSST); }
  ~TnRegistroMenuSST() { pl::RemoverMenuAreaTrabalho("TnMoxDPAreaTrabalhoLaudoMedicoSST"); }
} registroMenuSST;

}  // namespace

void TnMoxDPAreaTrabalhoLaudoMedicoSST::CriarMenu(pl::TnMenu& menu) {
  pl::TnDMDovodOrozaAreaTrabalho::CriarMenu(menu);
  CriarMenuAreaTrabalhoSST(menu);
}

}  // namespace staffdesk

PL_REGISTER_CLASS(staffdesk::TnMoxDPImportacaoeSocialSSTLerArquivos);
PL_REGISTER_CLASS(staffdesk::TnMoxDPImportacaoXMLSST);
PL_REGISTER_CLASS(staffdesk::TnMoxDMImportacaoSstMensagens);
PL_REGISTER_CLASS(staffdesk::TnMoxDPAreaTrabalhoLaudoMedicoSST);
