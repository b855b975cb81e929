#include "staffdesk/frame/nMoxDMSelecaoFiltro.h"

#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/ExternalVars.h"
#include "platform/core/Format.h"
#include "platform/core/ModeFlags.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/screens/Excecoes.h"
#include "platform/core/ClassRegistry.h"
#include "platform/screens/DM.h"
#include "platform/ui/Dialogos.h"
#include "platform/ui/MessageTree.h"
#include "staffdesk/frame/MenusEmpresa.h"
#include "staffdesk/frame/Substitutos.h"

namespace staffdesk {

namespace {

constexpr const char* kNomes[] = {"CodigoEmpresa",
                                  "CodigoPerCalculo",
                                  "Compet_MAIORIGUAL",
                                  "Compet_MENORIGUAL",
                                  "DataLctoCtr_MAIORIGUAL",
                                  "DataLctoCtr_MENORIGUAL",
                                  "CompetRefeicao_MAIORIGUAL",
                                  "CompetRefeicao_MENORIGUAL",
                                  "DataPgto_MAIORIGUAL",
                                  "DataPgto_MENORIGUAL",
                                  "DataAnot_MAIORIGUAL",
                                  "DataEmissao_MAIORIGUAL",
                                  "DataVale_MAIORIGUAL",
                                  "CompetFinal_MAIORIGUAL",
                                  "DataAlter_MAIORIGUAL",
                                  "DataAfast_MAIORIGUAL",
                                  "DataFinal_MAIORIGUAL",
                                  "DataExame_MAIORIGUAL",
                                  "DataFinalFerias_MAIORIGUAL",
                                  "DataInicialFerias_MAIORIGUAL",
                                  "AnoBase_MAIORIGUAL",
                                  "DataSaldo_MAIORIGUAL",
                                  "DataSaque_MAIORIGUAL",
                                  "DataDem_MAIORIGUAL",
                                  "DataTermino_MAIORIGUAL",
                                  "DataPrevTermino_MAIORIGUAL",
                                  "DataAdto_MAIORIGUAL",
                                  "FimProgFerias_MAIORIGUAL",
                                  "CompetFinal_MAIORIGUAL",
                                  "DataResc_MAIORIGUAL",
                                  "COMPETCOMP_MAIORIGUAL",
                                  "inicioAnuidade_MAIORIGUAL",
                                  "DataTransf_MAIORIGUAL",
                                  "DataInicial_MAIORIGUAL",
                                  "CODIGOFUNCCONTR",
                                  "COMPLEMENTAR"};
constexpr std::size_t kTextos = 2;  // the two text parameters at the end

// Messages of the platform for a refused selection.
constexpr const char* nCtbSPeriodoSelecaoInvalido =
    "Período de seleção inválido: a competência inicial é posterior à final.";
constexpr const char* nInvSCancelamentoSelecaoEmpresa =
    "Seleção de empresa cancelada: a empresa não está configurada no Módulo Folha de Pagamento.";

void Externa(const std::string& nome, std::string_view valor) { pl::SetarValorExternalVar(nome, valor); }

int ExternaInteiro(const char* nome) { return pl::StrToIntDef(pl::Trim(pl::PegarValorExternalVar(nome)), 0); }

bool LerData(std::string_view texto, pl::TDateTime& d) {
  const std::string t = pl::Trim(std::string(texto));
  if (t.empty()) return false;
  try {
    d = pl::StrToDate(t);
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

bool EhNumero(std::string_view t) {
  const std::string s = pl::Trim(std::string(t));
  if (s.empty()) return false;
  for (char c : s)
    if (c < '0' || c > '9') return false;
  return true;
}

std::string Texto(const pl::TField* f) {
  if (f->IsNull()) return {};
  return pl::DateToStr(f->AsDateTime());
}

}  // namespace

bool ChecarConfiguracaoEmpresaKiv(int empresa) {
  return !pl::ExecutarSQL("select CODIGOEMPRESA from EMPRESA where CODIGOEMPRESA = :E", pl::Variant(empresa))
              ->IsEmpty();
}

bool ChecarConfiguracaoMox(int empresa) {
  return !pl::ExecutarSQL("select CODIGOEMPRESA from CFGEMPRESAMOX where CODIGOEMPRESA = :E",
                          pl::Variant(empresa))
              ->IsEmpty();
}

TnMoxDMSelecaoFiltro::TnMoxDMSelecaoFiltro() {
  for (const char* n : kNomes) params_.emplace_back(n, std::string());
}

std::string TnMoxDMSelecaoFiltro::Valor(std::string_view nome) const {
  for (const auto& [n, v] : params_)
    if (pl::SameText(n, nome)) return v;
  return {};
}

void TnMoxDMSelecaoFiltro::SetarValor(std::string_view nome, std::string_view valor) {
  for (auto& [n, v] : params_)
    if (pl::SameText(n, nome)) {
      const char* rotulo = n == "CodigoEmpresa" ? "Empresa" : n == "CodigoPerCalculo" ? "Período de Cálculo" : nullptr;
      if (rotulo && !pl::Trim(std::string(valor)).empty() && !EhNumero(valor))
        throw pl::EnParam(n, std::string("Valor inválido para o campo ") + rotulo + ": \"" + std::string(valor) +
                                 "\" não é um número inteiro.");
      v = valor;
      return;
    }
  std::string nomes;
  for (std::size_t i = 0; i < 4; ++i) nomes += (i ? ", " : "") + params_[i].first;
  throw pl::EnParam(std::string(nome), "Parâmetro de seleção desconhecido: " + std::string(nome) + " (use " + nomes +
                                           ", ...).");
}

void TnMoxDMSelecaoFiltro::ConferirValores() {
  const std::string texto = pl::Trim(Valor("CodigoEmpresa"));
  if (texto.empty() || !EhNumero(texto)) return;
  const int empresa = pl::StrToIntDef(texto, 0);
  if (!ChecarConfiguracaoEmpresaKiv(empresa)) throw pl::Exception("Empresa " + texto + " não cadastrada.");
}

void TnMoxDMSelecaoFiltro::DerivarParametros() {
  const std::string de = params_[2].second;
  const std::string ate = params_[3].second;
  for (std::size_t i : {4u, 6u, 8u}) params_[i].second = de;
  for (std::size_t i : {5u, 7u, 9u}) params_[i].second = ate;
  std::string inicioAno;
  pl::TDateTime d = 0;
  if (LerData(de, d)) {
    int a, m, dia;
    pl::DecodeDate(d, a, m, dia);
    inicioAno = pl::DateToStr(pl::EncodeDate(a, 1, 1));
  }
  for (std::size_t i = 10; i + kTextos < params_.size(); ++i) params_[i].second = inicioAno;
}

void TnMoxDMSelecaoFiltro::ValidarFaixaCompetencia(std::string& de, std::string& ate) {
  if (pl::Trim(de).empty() || pl::Trim(ate).empty()) {
    de.clear();
    ate.clear();
    return;
  }
  pl::TDateTime a = 0, b = 0;
  LerData(de, a);
  LerData(ate, b);
  if (a > b) throw pl::Exception(nCtbSPeriodoSelecaoInvalido);
}

void TnMoxDMSelecaoFiltro::Publicar() {
  for (const auto& [n, v] : params_) {
    for (const std::string& nome :
         {"g" + n, "p" + n, "p" + n + "_Pad", "g" + n + "Ativa", n + "_Pad", n + "Ativa", n})
      Externa(nome, v);
    if (n == "CodigoEmpresa")
      for (const char* nome : {"Empresas_Pad", "Empresas", "pEmpresaAtiva", "pEmpresaAtiva_Pad"})
        Externa(nome, v);
  }
}

void TnMoxDMSelecaoFiltro::LimparSelecao() {
  for (auto& [n, v] : params_) {
    for (const std::string& nome :
         {"g" + n, "p" + n, "p" + n + "_Pad", "g" + n + "Ativa", n + "_Pad", n + "Ativa", n})
      Externa(nome, " ");
    if (n == "CodigoEmpresa")
      for (const char* nome : {"Empresas_Pad", "Empresas", "pEmpresaAtiva", "pEmpresaAtiva_Pad"})
        Externa(nome, " ");
  }
}

void TnMoxDMSelecaoFiltro::DepoisConfirmacao() {
  Publicar();
  const int empresa = ExternaInteiro("gCodigoEmpresaAtiva");
  if (!ChecarConfiguracaoEmpresaKiv(empresa)) {
    LimparSelecao();
    throw pl::Exception(
        "Empresa não configurada no módulo Corvane. É necessário fazer a Configuração Geral da Empresa, "
        "antes de "
        "prosseguir.");
  }
  if (ChecarConfiguracaoMox(empresa)) {
    Externa("gCodigoEmpresaAtiva", pl::IntToStr(empresa));
    if (pl::EhWebOrHttp())
      Externa("CodigoPerCalculo", Valor("CodigoPerCalculo"));
    else
      SetCodigoPerCalculo(pl::StrToIntDef(pl::Trim(Valor("CodigoPerCalculo")), 0));
  } else {
    SetarValor("CodigoEmpresa", pl::IntToStr(empresa));
    Externa("gCodigoEmpresaAtiva", pl::IntToStr(empresa));
    if (pl::EhWebOrHttp()) {
      Externa("CodigoPerCalculo", Valor("CodigoPerCalculo"));
    } else {
      const int botao = pl::nMessageDlg(
          "A empresa selecionada não está configurada no Módulo Folha de Pagamento.\r\nDeseja fazer a "
          "configuração agora?",
          pl::mtConfirmation,
          {"Sim, Duplicar de Outra Empresa.", "Sim, Configurar Manual.", "Não, Cancelar."}, 2, 2);
      // Substituto: the configuration screens of the suite — see the code beside.
      if (botao == 0 || botao == 1)
        pl::nShowMessage(std::string(botao == 0 ? "TnMoxDPDuplicarConfigConfiguradorInteligente"
                                                : "TnMoxDMConfiguradorInteligente") +
                         ": a configuração da empresa não está disponível neste programa.");
      if (!ChecarConfiguracaoMox(empresa)) {
        LimparSelecao();
        Externa("gCodigoEmpresaAtiva", "");
        throw pl::Exception(nInvSCancelamentoSelecaoEmpresa);
      }
    }
  }
  if (pl::EhCloud()) DerivarParametros();
  if (!pl::EhWebOrHttp()) ConsultarNotificacoes(empresa);
}

void TnMoxDMSelecaoFiltro::ConsultarNotificacoes(int empresa) {
  if (!VerificarNotificacoes(empresa)) return;
  static constexpr const char* kTela = "TnmoxDPConsultaNotificacao";
  struct TLiberar {
    ~TLiberar() { pl::DestruirDM(kTela, "SelecaoFiltro"); }
  } liberar;
  auto* tela = dynamic_cast<pl::TnDMDovodOroza*>(pl::CriarDM(kTela, nullptr, "SelecaoFiltro"));
  if (!tela) return;
  const std::string empresaTexto = pl::IntToStr(empresa), hoje = pl::DateToStr(pl::DataAtual());
  tela->SetMsgTreeLista(&pl::ListaMensagensProcesso());
  tela->Item("pCodigoEmpresa").SetValue(empresaTexto);
  tela->Item("pDataInicial").SetValue(hoje);
  tela->Item("pDataFinal").SetValue(hoje);
  tela->Item("pEmpresas").SetValue(empresaTexto);
  tela->Executar();
}

void TnMoxDMSelecaoFiltro::HabilitarDesabilitarMenus(const pl::TnActionList& acoes) {
  HabilitarDesabilitarActions(&acoes);
}

std::string TnMoxDMSelecaoFiltro::MontarDescricaoPeriodo(int codigo, int tipo, std::string_view inicio,
                                                         std::string_view fim) {
  return pl::FormatFloat("000", codigo) + " - " + pl::FormatFloat("00", tipo) + " - " + std::string(inicio) +
         " - " + std::string(fim);
}

void TnMoxDMSelecaoFiltro::SetCodigoPerCalculo(int codigo) {
  auto ds =
      pl::ExecutarSQL("PeriodoCalculo03", pl::VarArrayOf({ExternaInteiro("gCodigoEmpresaAtiva"), codigo}));
  if (ds->IsEmpty()) {
    descricaoPeriodo_.clear();
    codigoPerCalculo_ = 0;
    return;
  }
  dataInicialFolha_ = Texto(ds->FieldByName("DATAINICIALFOLHA"));
  dataFinalFolha_ = Texto(ds->FieldByName("DATAFINALFOLHA"));
  Externa("gDataIniCalc", dataInicialFolha_);
  Externa("gDataFinCalc", dataFinalFolha_);
  Externa("gCompetCalculo", Texto(ds->FieldByName("COMPET")));
  descricaoPeriodo_ = MontarDescricaoPeriodo(ds->FieldByName("CODIGOPERCALCULO")->AsInteger(),
                                             ds->FieldByName("CODIGOTIPOCALC")->AsInteger(),
                                             dataInicialFolha_, dataFinalFolha_);
  const std::string texto = codigo != 0 ? pl::IntToStr(codigo) : std::string();
  for (const char* nome : {"gCodigoPerCalculo", "pCodigoPerCalculo", "CodigoPerCalculo"})
    Externa(nome, texto);
  codigoPerCalculo_ = codigo;
}

std::string TnMoxDMSelecaoFiltro::SelecaoTextoExibir() const {
  const int empresa =
      EhNumero(Valor("CodigoEmpresa")) ? pl::StrToIntDef(pl::Trim(Valor("CodigoEmpresa")), 0) : 0;
  if (empresa <= 0) return "Nenhuma empresa selecionada!";
  auto ds = pl::ExecutarSQL("select NOMEEMPRESA from EMPRESA where CODIGOEMPRESA = :E", pl::Variant(empresa));
  const std::string nome = ds->IsEmpty() ? "Empresa não encontrada!" : ds->Fields(0)->AsString();
  return pl::FormatFloat("0000", empresa) + " - " + nome + "<br>" + descricaoPeriodo_;
}

bool TnMoxDMSelecaoFiltro::PegarValor(std::string_view nome, pl::Variant& valor) const {
  for (const auto& [n, v] : params_)
    if (pl::SameText(n, nome) && !v.empty()) {
      valor = pl::Variant(v);
      return true;
    }
  if (codigoPerCalculo_ == 0) return false;
  if (pl::SameText(nome, "DataInicial")) {
    valor = pl::Variant(dataInicialFolha_);
    return true;
  }
  if (pl::SameText(nome, "DataFinal")) {
    valor = pl::Variant(dataFinalFolha_);
    return true;
  }
  return false;
}

}  // namespace staffdesk
