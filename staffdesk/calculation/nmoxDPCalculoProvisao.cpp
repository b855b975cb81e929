#include "staffdesk/calculation/nmoxDPCalculoProvisao.h"

#include <algorithm>
#include <optional>

#include "platform/brand/CalcAutoEtapaEmp.h"
#include "platform/core/ControleUsuario.h"
#include "platform/core/DateUtils.h"
#include "platform/core/ExternalVars.h"
#include "platform/core/Format.h"
#include "platform/core/Interrupcao.h"
#include "platform/core/ModeFlags.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SqlFiltros.h"
#include "platform/files/FileUtils.h"
#include "platform/screens/Painel.h"
#include "platform/screens/Saidas.h"
#include "platform/ui/Aviso.h"
#include "platform/ui/Dialogos.h"
#include "staffdesk/calculation/ProvisaoValesRegras.h"
#include "wagebase/payroll-records/ResultadosDesatualizados.h"
#include "wagecore/calculation-input/OrdenarEventos.h"
#include "wagecore/provisions/ProvisoesPosteriores.h"
#include "wagecore/run-and-flow/nmoxOCalculo.h"
#include "wagecore/run-and-flow/nmoxOControleCalculo.h"

namespace staffdesk {

namespace {

constexpr const char* kGrupoVazio = "VAZIO( CODIGOGRUPOPROC )";
constexpr const char* kGrupoPreenchido = "NOT(VAZIO( CODIGOGRUPOPROC ))";
constexpr const char* kFiltroHabilita = "AND([VAZIO( CODIGOGRUPOPROC ), VAZIO( FUNCS )])";
constexpr const char* kFiltroLimpa = "OR([NOT(VAZIO( CODIGOGRUPOPROC )), NOT(VAZIO( FUNCS ))])";

int ExternaInteiro(const char* nome) { return pl::StrToIntDef(pl::Trim(pl::PegarValorExternalVar(nome)), 0); }

// Competences in order, consecutive ones as a range: "de 06/2025",
// "de 06/2025 a 08/2025", "de 06/2025 e de 08/2025".
std::string DescreverCompetencias(const std::vector<pl::TDateTime>& meses) {
  std::vector<std::string> grupos;
  for (std::size_t i = 0; i < meses.size();) {
    std::size_t j = i;
    while (j + 1 < meses.size() && pl::IncMonth(meses[j], 1) == meses[j + 1]) ++j;
    std::string g = "de " + pl::FormatDateTime("mm/yyyy", meses[i]);
    if (j > i) g += " a " + pl::FormatDateTime("mm/yyyy", meses[j]);
    grupos.push_back(g);
    i = j + 1;
  }
  std::string r;
  for (std::size_t i = 0; i < grupos.size(); ++i)
    r += (i == 0 ? "" : i + 1 == grupos.size() ? " e " : ", ") + grupos[i];
  return r;
}

}  // namespace

void ConcluirProvisoes(const std::vector<pl::TDateTime>& gravadas, std::vector<pl::TDateTime> desfeitas) {
  if (desfeitas.empty()) return;
  std::sort(desfeitas.begin(), desfeitas.end());
  const std::string texto = DescreverCompetencias(desfeitas) + " foram desfeitas: calcule de novo a partir de " +
                            pl::FormatDateTime("mm/yyyy", desfeitas.front()) + ".";
  const char* const motivo = "O motivo está nos avisos, com a competência.";
  if (gravadas.empty()) throw pl::Exception("As provisões " + texto + " " + motivo);
  pl::InformarTrabalhoMantido("As provisões " + DescreverCompetencias(gravadas) + " foram gravadas; as " + texto);
  throw pl::Exception(motivo);
}

const pl::ParamItemDef TnmoxDPCalculoProvisaoBase::Form[] = {
    {.Alias = "CodigoEmpresa", .Caption = "Empresa", .Dicionario = "CodigoEmpresa", .Requerid = true},
    {.Alias = "CompetInicial",
     .Caption = "Competência Inicial",
     .Dicionario = "DICDATAMESANO",
     .Requerid = true},
    {.Alias = "CompetFinal", .Caption = "Competência Final", .Dicionario = "DICDATAMESANO", .Requerid = true},
    {.Alias = "CodigoGrupoProc", .Caption = "Grupo Processamento", .Dicionario = "CodigoGrupoProc"},
    {.Alias = "Empresas",
     .Caption = "Empresas",
     .Dicionario = "CodigoEmpresa",
     .ConsultMultSelect = true,
     .ExprEnabled = kGrupoVazio,
     .ExprClear = kGrupoPreenchido},
    {.Alias = "Funcs",
     .Caption = "Funcionários",
     .Dicionario = "CodigoFuncContr",
     .ConsultMultSelect = true,
     .ExprEnabled = kGrupoVazio,
     .ExprClear = kGrupoPreenchido},
    {.Alias = "Estabs",
     .Caption = "Filiais",
     .Dicionario = "CodigoEstab",
     .ConsultMultSelect = true,
     .ExprEnabled = kFiltroHabilita,
     .ExprClear = kFiltroLimpa},
    {.Alias = "Organs",
     .Caption = "Organogramas",
     .Dicionario = "ClassifOrgan",
     .ConsultMultSelect = true,
     .ExprEnabled = kFiltroHabilita,
     .ExprClear = kFiltroLimpa},
    {.Alias = "Sinds",
     .Caption = "Sindicatos",
     .Dicionario = "CodigoSind",
     .ConsultMultSelect = true,
     .ExprEnabled = kFiltroHabilita,
     .ExprClear = kFiltroLimpa},
    {.Alias = "TiposContrs",
     .Caption = "Tipos Contratos",
     .Dicionario = "TIPOCONTRATO_CODIGOTIPOCONTR",
     .ConsultMultSelect = true,
     .ExprEnabled = kFiltroHabilita,
     .ExprClear = kFiltroLimpa},
    // The calculation-memory control of the form, without a window.
    {.Alias = "UtilMemCalc",
     .Caption = "Memória de Cálculo",
     .Dicionario = "DICSIMNAO",
     .Visible = false,
     .Value = "0"},
    {.Alias = "Simulado",
     .Caption = "Simulado",
     .Visible = false,
     .Value = "0",
     .Tipo = pl::TnTipoValor::Inteiro},
};

TnmoxDPCalculoProvisaoBase::TnmoxDPCalculoProvisaoBase() = default;
TnmoxDPCalculoProvisaoBase::~TnmoxDPCalculoProvisaoBase() = default;

std::span<const pl::ParamItemDef> TnmoxDPCalculoProvisaoBase::FormParams() const { return Form; }

void TnmoxDPCalculoProvisaoBase::DataModuleCreate() {
  pl::TnDMDovodOroza::DataModuleCreate();
  FVisualDinamico = true;
  SetNaoCriarTrans(true);
}

void TnmoxDPCalculoProvisaoBase::DataModuleDestroy() {
  FCalculo.reset();
  pl::TnDMDovodOroza::DataModuleDestroy();
}

void TnmoxDPCalculoProvisaoBase::DepoisConfigurar(pl::TnFrmVisual& form) {
  SetMsgTreeExibir(true);
  pl::TnDMDovodOroza::DepoisConfigurar(form);
  form.Caption = Dif().CaptionPainel;
  const std::string empresa = pl::Trim(pl::PegarValorExternalVar("gCodigoEmpresa"));
  if (!empresa.empty()) Item("CodigoEmpresa").SetValue(empresa);
  ForEach([this](pl::TnpqParamItem& item) {
    if (!item.IsNull()) npqDovodOrozaParamChange(item);
  });
}

void TnmoxDPCalculoProvisaoBase::npqDovodOrozaParamChange(pl::TnpqParamItem& item) {
  if (pl::EhCloud() || pl::EhCalcAutoFolha() || mudando_) return;
  mudando_ = true;
  struct TFim {
    bool& m;
    ~TFim() { m = false; }
  } fim{mudando_};
  auto ligar = [this](std::initializer_list<const char*> aliases, bool on) {
    for (const char* a : aliases) {
      EdEnabledField(a, on);
      if (!on) Item(a).Clear();
    }
  };
  const std::string alias = pl::UpperCase(item.Alias);
  const bool preenchido = !item.IsNull();
  if (alias == "CODIGOGRUPOPROC")
    ligar({"Empresas", "Estabs", "Organs", "Funcs", "Sinds", "TiposContrs"}, !preenchido);
  else if (alias == "FUNCS")
    ligar({"Estabs", "Organs", "Sinds", "TiposContrs"}, !preenchido);
  else if (alias == "ESTABS" || alias == "ORGANS" || alias == "TIPOSCONTRS" || alias == "SINDS")
    ligar({"Funcs"}, !preenchido);
}

void TnmoxDPCalculoProvisaoBase::npqDovodOrozaParamExit(pl::TnpqParamItem& item) {
  pl::TnDMDovodOroza::npqDovodOrozaParamExit(item);
  if (pl::EhCalcAutoFolha()) return;
  if (pl::UpperCase(item.Alias) == "COMPETINICIAL") RegraSaidaCompetInicial();
}

// A final competence before the initial one takes the initial one.
void TnmoxDPCalculoProvisaoBase::RegraSaidaCompetInicial() {
  pl::TnpqParamItem& inicial = Item("CompetInicial");
  if (Dif().SaidaSoComTexto && inicial.IsNull()) return;
  const pl::TDateTime fim = Item("CompetFinal").IsNull() ? 0 : Item("CompetFinal").GetAsDate();
  if (fim < inicial.GetAsDate()) Item("CompetFinal").SetAsDate(inicial.GetAsDate());
}

void TnmoxDPCalculoProvisaoBase::ExecutarExterno() {
  RegraSaidaCompetInicial();
  pl::TnDMDovodOroza::ExecutarExterno();
}

void TnmoxDPCalculoProvisaoBase::Refresh() {
  pl::TnDMDovodOroza::Refresh();
  if (Item("CodigoGrupoProc").IsNull())
    Item("Empresas").SetValue(pl::Trim(pl::PegarValorExternalVar("gCodigoEmpresa")));
  else
    Item("Empresas").Clear();
}

// The automation's value placed on the panel, or the item's own (the same
// control here); texts as they stand.
std::string TnmoxDPCalculoProvisaoBase::Valor(const char* alias) const {
  const std::string v = Param(alias);
  return pl::EhCalcAutoFolha() && Dif().AparaValoresAutomacao ? pl::Trim(v) : v;
}

pl::TDateTime TnmoxDPCalculoProvisaoBase::ValorData(const char* alias) const {
  const pl::TnpqParamItem& item = static_cast<const pl::TnpqDovodOroza&>(*npqDovodOroza).Param(alias);
  return item.IsNull() ? 0 : item.GetAsDate();
}

int TnmoxDPCalculoProvisaoBase::ValorGrupo() const {
  return pl::StrToIntDef(pl::Trim(Param("CodigoGrupoProc")), 0);
}

void TnmoxDPCalculoProvisaoBase::Executar() {
  pl::TnDMDovodOroza::Executar();
  FGerenteAviso = std::make_unique<pl::TnAviso>(GetMsgTreeLista());
  FGerenteAviso->LimparTodosOsAvisos();
  auto depois = [this] {
    const TnDiferencasProvisao& d = Dif();
    if (!pl::EhExecutorJobs() && (d.ListarNaNuvem || !pl::EhCloud())) FGerenteAviso->Listar();
    if (!pl::ModoTeste())
      for (const char* tela : d.Telas) pl::AtualizarDM(tela, "", ExternaInteiro("gCodigoEmpresa"));
    FGerenteAviso.reset();
  };
  try {
    DoProcess();
  } catch (...) {
    depois();
    throw;
  }
  depois();
}

void TnmoxDPCalculoProvisaoBase::DoProcess() {
  const TnDiferencasProvisao& d = Dif();
  FCalculo.reset();
  FCompetIni = ValorData("CompetInicial");
  FCompetFim = ValorData("CompetFinal");
  FCodigoGrupoProc = ValorGrupo();
  const int empresa = pl::StrToIntDef(pl::Trim(Valor("CodigoEmpresa")), 0);

  ValidarProvisaoCompetenciaAnterior(FCompetIni);
  const bool variosMeses = FCompetFim > FCompetIni;

  // The hook and the report live for a multi-month run; the closing status
  // is written for a one-month run, also after a failure.
  std::function<bool(std::string_view)> ganchoAnterior;
  struct TFim {
    TnmoxDPCalculoProvisaoBase& tela;
    bool variosMeses;
    int empresa;
    std::function<bool(std::string_view)>& anterior;
    bool instalado = false;
    ~TFim() {
      if (variosMeses) {
        tela.FArqErros.reset();
        if (instalado) pl::FOnAntesMostrarMessage = anterior;
      } else {
        try {
          tela.AtualizarStatusEtapaConfig(empresa, "", pl::tsecaConcluido);
        } catch (...) {
        }
      }
    }
  } fim{*this, variosMeses, empresa, ganchoAnterior};

  if (!pl::EhCalcAutoFolha())
    pl::ControleUsuario()->ValidarAcaoUsuarioMox(empresa, 2, ValorData("CompetInicial"),
                                                 ValorData("CompetFinal"));

  if (variosMeses) {
    ganchoAnterior = pl::FOnAntesMostrarMessage;
    pl::FOnAntesMostrarMessage = [this](std::string_view texto) { return DoAntesMostrarMessage(texto); };
    fim.instalado = true;
    FArqErros = std::make_unique<std::vector<std::string>>(CabecalhoErrosProvisao(d.Cabecalho));
  }

  {
    TnOrdenarEventos ordenar;
    ordenar.Processar();
  }

  if (pl::Trim(Valor("Empresas")).empty() && FCodigoGrupoProc == 0)
    throw pl::Exception("Nenhuma Empresa Selecionada!");
  // The companies stay marked as calculating from the first competence to
  // the last (each competence's calculation releases its own mark): another
  // clerk's calculation started between two of them is told, not run. When
  // another run holds one of them, each competence's calculation asks what
  // to do, as it always did.
  std::vector<int> empresas;
  {
    const auto lista = pl::CriarListaEmpresa(pl::EmpresasGrupoCalculo(FCodigoGrupoProc, Valor("Empresas"), true));
    for (lista->First(); !lista->Eof(); lista->Next()) empresas.push_back(lista->Fields(0)->AsInteger());
  }
  std::optional<TnMarcaCalculoTrabalho> marca;
  if (!EmpresasEmCalculo(empresas)) marca.emplace(empresas);

  // Months whose results read what changed since are not provisioned.
  RecusarResultadosDesatualizados(
      pl::EmpresasGrupoCalculo(FCodigoGrupoProc, Valor("Empresas"), true), FCompetIni,
      "A " + DescreverProvisao(d.TipoCalc, FCompetIni, FCompetFim), 0, FCompetFim, d.TipoCalc);
  // Each competence is committed with what it read; a stop undoes the one
  // in progress, and those before it stay, said so.
  const pl::TDateTime primeira = FCompetIni;
  // The competences undone by a failure of their own (told among the
  // inconsistencies): never among those kept.
  std::vector<pl::TDateTime> comErro;
  auto interrompida = [&](const std::string& texto) {
    // The stopped competence's calculation says what it kept (its steps
    // after the provisions were committed): then it stands with the others.
    const bool mesGravado = !pl::TrabalhoMantido().empty();
    std::vector<pl::TDateTime> gravadas, desfeitas = comErro;
    for (pl::TDateTime m = primeira; m < FCompetIni; m = pl::IncMonth(m, 1))
      if (std::find(comErro.begin(), comErro.end(), m) == comErro.end()) gravadas.push_back(m);
    (mesGravado ? gravadas : desfeitas).push_back(FCompetIni);
    std::sort(desfeitas.begin(), desfeitas.end());
    // One competence, or none kept: the calculation's own words stand.
    if (!variosMeses || gravadas.empty()) return pl::EAbort(texto);
    std::string t = "As provisões " + DescreverCompetencias(gravadas) + " foram gravadas";
    if (!desfeitas.empty()) t += "; as " + DescreverCompetencias(desfeitas) + " foram desfeitas";
    // Each month starts from the balances of the one before: calculated
    // again from the first one undone, or else from the next one.
    const pl::TDateTime refazer = !desfeitas.empty() ? desfeitas.front() : pl::IncMonth(FCompetIni, 1);
    t += refazer <= FCompetFim ? ": calcule de novo a partir de " + pl::FormatDateTime("mm/yyyy", refazer) + "."
                               : ".";
    pl::InformarTrabalhoMantido(t);
    return pl::EAbort(texto);
  };
  while (FCompetIni <= FCompetFim) {
    // What a competence's calculation kept is its own to say.
    pl::LimparTrabalhoMantido();
    try {
      CalcularCompetencia(variosMeses, empresa);
      if (variosMeses && FCalculo->Abortado) {
        FGerenteAviso->AddAviso("Abortado");
        FCalculo.reset();
        break;
      }
      // Every contract failed on its own (each told): the month recorded nothing.
      if (FCalculo->NenhumContratoGravado) {
        comErro.push_back(FCompetIni);
        FGerenteAviso->AddInconsistencia("A " + DescreverProvisao(d.TipoCalc, FCompetIni) +
                                         " não foi gravada: todos os contratos falharam (veja o erro de cada um)." +
                                         " Competência: " + pl::FormatDateTime(d.FormatoCompetencia, FCompetIni));
      }
      FCalculo.reset();
    } catch (const pl::EAbort& e) {
      FCalculo.reset();
      // Over several competences, the one its text speaks of.
      throw interrompida(FCompetIni > primeira ? "Cálculo da " + DescreverProvisao(d.TipoCalc, FCompetIni) +
                                                     " interrompido: " + e.what()
                                               : std::string(e.what()));
    } catch (const std::exception& e) {
      FCalculo.reset();
      // A stop heard by the calculation as its own failure is a stop.
      if (pl::InterrupcaoSolicitada())
        throw interrompida("Cálculo da " + DescreverProvisao(d.TipoCalc, FCompetIni) + " interrompido (" +
                           e.what() + "): as provisões dessa competência foram desfeitas.");
      comErro.push_back(FCompetIni);
      FGerenteAviso->AddInconsistencia(
          std::string(e.what()) + " Competência: " + pl::FormatDateTime(d.FormatoCompetencia, FCompetIni));
      AtualizarStatusEtapaConfig(empresa, e.what(), pl::tsecaErro);
    }
    FCompetIni = pl::IncMonth(FCompetIni, 1);
  }

  // The months the run kept; a later one already calculated started from
  // the balances of the last of them.
  std::vector<pl::TDateTime> gravadas;
  for (pl::TDateTime m = primeira; m < FCompetIni && m <= FCompetFim; m = pl::IncMonth(m, 1))
    if (std::find(comErro.begin(), comErro.end(), m) == comErro.end()) gravadas.push_back(m);
  if (comErro.empty() || !gravadas.empty())
    AvisarProvisoesPosteriores(*FGerenteAviso,
                               pl::EmpresasGrupoCalculo(FCodigoGrupoProc, Valor("Empresas"), true), d.TipoCalc,
                               comErro.empty() ? FCompetFim : gravadas.back());

  if (variosMeses && FArqErros && FArqErros->size() > 2) {
    std::string conteudo;
    for (const std::string& linha : *FArqErros) conteudo += linha + "\r\n";
    const std::string caminho = pl::JuntarCaminho(pl::ConfigSaida().Pasta, d.ArquivoErros);
    pl::GravarConteudoEmArquivo(caminho, conteudo);
    // Written to the output folder and named in the notices instead of opened.
    FGerenteAviso->AddInformacao("Erros do processamento gravados em: " + caminho);
  }

  // A month undone (its own failure, or every contract's) is no month done:
  // told with those kept, and calculated again from it, as each month starts
  // from the balances of the one before.
  if (!pl::EhCalcAutoFolha()) ConcluirProvisoes(gravadas, comErro);
}

void TnmoxDPCalculoProvisaoBase::CalcularCompetencia(bool variosMeses, int empresa) {
  const TnDiferencasProvisao& d = Dif();
  FCalculo = std::make_unique<TCalculoFolha>();
  TCalculoFolha& c = *FCalculo;
  c.CodigoTipoCalc = static_cast<TnTipoCalculoFolha>(d.TipoCalc);
  c.Recalcular = true;
  c.Compet = FCompetIni;
  c.DataInicial = FCompetIni;
  c.DataFinal = pl::DateOf(pl::EndOfTheMonth(FCompetIni));
  c.DataPgto = d.PagamentoNoFimDoMes ? pl::DateOf(pl::EndOfTheMonth(FCompetIni)) : FCompetIni;
  c.Empresas = Valor("Empresas");
  c.Estabs = Valor("Estabs");
  c.Organogramas = Valor("Organs");
  c.Funcs = Valor("Funcs");
  c.Sindicatos = Valor("Sinds");
  c.TiposContrs = Valor("TiposContrs");
  c.CodigoGrupoProc = FCodigoGrupoProc;
  c.PossuiComplAdto = false;
  c.MultiCalculo = variosMeses;
  c.DataPgtoDiret = FCompetIni;
  if (d.RescisaoComplementar) c.RescisaoComplementar = 1;
  c.CaptionForm = d.CaptionForm;
  c.GerenteAviso = FGerenteAviso.get();
  c.UtilMemCalc = Item("UtilMemCalc").GetAsBoolean();
  c.Simulado = static_cast<TnTipoSimulado>(Item("Simulado").IsNull() ? 0 : Item("Simulado").GetAsInteger());
  // The apportionment rows go with the month's provisions, in their
  // transaction: a stop or a failure keeps both or neither.
  bool removido = false;
  const pl::TDateTime compet = FCompetIni;
  c.AoGravarProvisao = [this, empresa, compet, &removido] {
    RemoverProvisaoRateio(empresa, compet);
    removido = true;
  };
  c.ExecutarCalculo(tiNenhum);
  if (removido) return;
  // A run that recorded no provisions: the rows go in a transaction of
  // their own; a failure is passed over, a stop is the run's.
  pl::TnDMConexao* con = pl::nDMConexao();
  if (!con) return;
  con->StartTransaction(1, true, false);
  try {
    RemoverProvisaoRateio(empresa, compet);
    con->Commit(1);
  } catch (const std::exception&) {
    try {
      con->RollBack(1);
    } catch (...) {
    }
    if (pl::InterrupcaoSolicitada()) throw;
  }
}

// Without apportionment of either kind the provision's apportionment rows
// of the company's competence go, in the caller's transaction.
void TnmoxDPCalculoProvisaoBase::RemoverProvisaoRateio(int empresa, pl::TDateTime compet) {
  if (pl::PegarValorExternalVar("gUtilRateio") == "1" || pl::PegarValorExternalVar("gRateioGerencial") == "1")
    return;
  if (!pl::nDMConexao()) return;
  pl::ExecutarSQLDireto(Dif().SqlRateio, pl::VarArrayOf({empresa, pl::Variant::FromDate(compet)}));
}

// The employees whose provision of the month before `compet` is missing
// although that month has a monthly payroll: an information each.
void TnmoxDPCalculoProvisaoBase::ValidarProvisaoCompetenciaAnterior(pl::TDateTime compet) {
  const TnDiferencasProvisao& d = Dif();
  const bool ferias = d.TipoCalc == 71;
  std::string sql =
      "select FC.CodigoEmpresa, FL.CodigoEstab, FC.CodigoFuncContr, FP.NomeFunc, PC.Compet "
      "from PeriodoCalculo PC "
      "join CfgEmpresaMox CEF on CEF.CodigoEmpresa = PC.CodigoEmpresa and CEF.Contabiliza = '1' "
      "join FuncContrato FC on FC.CodigoEmpresa = PC.CodigoEmpresa ";
  if (FCodigoGrupoProc != 0) sql += "join GrupoEmpresa GE   on GE.CodigoEmpresaProc = FC.CodigoEmpresa ";
  sql +=
      "join TipoContrato TC on TC.CodigoTipoContr = FC.CodigoTipoContr "
      "join FuncPessoa FP on FP.CodigoFuncPessoa = FC.CodigoFuncPessoa "
      "join FuncLocal FL on FL.CodigoEmpresa = FC.CodigoEmpresa and FL.CodigoFuncContr = FC.CodigoFuncContr "
      " and FL.DataTransf = (select max(L.DataTransf) from FuncLocal L where L.CodigoEmpresa = "
      "FC.CodigoEmpresa "
      "  and L.CodigoFuncContr = FC.CodigoFuncContr and L.DataTransf <= PC.Compet) "
      "join FuncSindicato FS on FS.CodigoEmpresa = FC.CodigoEmpresa and FS.CodigoFuncContr = "
      "FC.CodigoFuncContr "
      " and FS.DataInicial = (select max(S.DataInicial) from FuncSindicato S where S.CodigoEmpresa = "
      "FS.CodigoEmpresa "
      "  and S.CodigoFuncContr = FS.CodigoFuncContr and S.CodigoSind = FS.CodigoSind and S.DataInicial <= "
      "PC.Compet) ";
  if (ferias)
    sql +=
        "join PeriodoAquis PA on PA.CodigoEmpresa = FC.CodigoEmpresa and PA.CodigoFuncContr = "
        "FC.CodigoFuncContr ";
  sql += std::string("left join ") + d.TabelaProvisao +
         " PR on PR.CodigoEmpresa = FC.CodigoEmpresa and PR.CodigoFuncContr = FC.CodigoFuncContr "
         " and PR.Compet = PC.Compet "
         "where PR.CodigoEmpresa is null and (FC.DataDem is null or FC.DataDem > PC.DataFinalFolha) "
         " and PC.CodigoTipoCalc = 1 and PC.Compet = :pCompetIni ";
  sql += ferias ? " and PA.SitPeriodo = 1 "
                : " and coalesce(TC.TipoContr, '') <> '04' and coalesce(TC.TipoContr, '') <> '08' ";
  if (FCodigoGrupoProc != 0) sql += " and GE.CodigoGrupoProc = " + std::to_string(FCodigoGrupoProc) + "\r\n";
  auto filtro = [&](const char* coluna, const std::string& selecao, int tipo = pl::tiNumeric) {
    if (!pl::Trim(selecao).empty()) sql += pl::FilterInterval(coluna, selecao, tipo) + "\r\n";
  };
  filtro("PC.CodigoEmpresa", d.FiltroEmpresasPorLista ? Valor("Empresas") : Valor("CodigoEmpresa"));
  filtro("FL.CodigoEstab", Valor("Estabs"));
  filtro("FL.ClassifOrgan", Valor("Organs"), pl::tiString);
  filtro("FC.CodigoFuncContr", Valor("Funcs"));
  filtro("FS.CodigoSind", Valor("Sinds"));
  filtro("FC.CodigoTipoContr", Valor("TiposContrs"));
  sql += "Order by 1, 2, 4, 5";
  auto ds = pl::ExecutarSQL(sql, pl::Variant::FromDate(pl::IncMonth(compet, -1)));
  for (ds->First(); !ds->Eof(); ds->Next()) {
    FGerenteAviso->AddInformacao(pl::Format(
        "Provisão da competência %0:s não foi calculada. Todo saldo de provisão será gerado como ajuste na "
        "competência atual, gerando diferenças no saldo das contas contábeis de provisão sendo necessário o "
        "ajuste manual destes valores.",
        {pl::FormatDateTime("mm/yyyy", ds->Fields(4)->AsDateTime())}));
    FGerenteAviso->AddInformacao(ds->Fields(3)->AsString(), ds->Fields(0)->AsInteger(),
                                 ds->Fields(1)->AsInteger(), ds->Fields(2)->AsInteger());
  }
}

void TnmoxDPCalculoProvisaoBase::AtualizarStatusEtapaConfig(int empresa, const std::string& mensagem,
                                                            int status) {
  pl::TnMoxCalcAutoEtapaEmp& c = pl::ControleCalcAutoEtapaEmp();
  // The closing 4 must not hide a warning or an error written during the step.
  if (status == pl::tsecaConcluido)
    c.AtualizarStatusEtapaConfigEmpresasSemRestricoes(pl::tGeracaoProvisoes, pl::tsecaConcluido);
  else
    c.AtualizarStatusEtapaConfig(empresa, pl::tGeracaoProvisoes,
                                 static_cast<pl::TnStatusEtapaCalcAuto>(status), mensagem);
}

// Multi-month runs: the windows the calculation would show go to the error
// report, except the ones that ask the user to decide.
bool TnmoxDPCalculoProvisaoBase::DoAntesMostrarMessage(std::string_view texto) {
  if (JanelaPerguntaDecisao(texto)) return true;
  if (FArqErros)
    FArqErros->push_back(EntradaErroProvisao(Valor("CodigoEmpresa"), FCompetIni, Dif().TipoCalc, texto));
  return false;
}

}  // namespace staffdesk
