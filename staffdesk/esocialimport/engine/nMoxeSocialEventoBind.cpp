#include "staffdesk/esocialimport/engine/nMoxeSocialEventoBind.h"

#include <exception>
#include <map>
#include <utility>

#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/StrUtils.h"
#include "staffdesk/esocialimport/sst/nMoxImportacaoSSTValidacao.h"
#include "staffdesk/esocialimport/sst/nMoxPersistirImportacaoSST.h"

namespace staffdesk {

using E = pl::TneSocialEvento;

namespace {

std::map<std::pair<int, int>, TnCriadorLeitoreSocial>& Leitores() {
  static std::map<std::pair<int, int>, TnCriadorLeitoreSocial> m;
  return m;
}

}  // namespace

void RegistrarLeitoreSocial(pl::TneSocialEvento evento, int codigoLeiaute, TnCriadorLeitoreSocial criador) {
  Leitores()[{static_cast<int>(evento), codigoLeiaute}] = std::move(criador);
}

void RemoverLeitoreSocial(pl::TneSocialEvento evento, int codigoLeiaute) {
  Leitores().erase({static_cast<int>(evento), codigoLeiaute});
}

// --- reader base -------------------------------------------------------------------------

TnMoxeSocialEventoBindBase::TnMoxeSocialEventoBindBase(pl::TnAviso* avisos, std::string nomeArquivo, int sequencia,
                                                       pl::TneSocialVersaoLeiaute versaoLeiaute, std::string nrRecibo)
    : FVersaoLeiaute(versaoLeiaute),
      FNrRecibo(std::move(nrRecibo)),
      FAvisos(avisos),
      FNomeArquivo(std::move(nomeArquivo)),
      FSequencia(sequencia) {
  FValidarDados = TnMoxValidarPersistenciaDados::New();
  FPersistirDados = TnMoxPersistirImportacaoSST::New();
  FMensagemErroImportacao = TnMoxSetMensagemErroImportacaoSST::New();
  FPersistirDados->SetAvisos(FAvisos).SetNomeArquivo(FNomeArquivo).SetSequencia(FSequencia);
  FPersistirDados->EsocialTransacao().SetNomeArquivo(FNomeArquivo).SetVersaoLeiaute(FVersaoLeiaute);
  FValidarDados->SetNomeArquivo(FNomeArquivo).SetAvisos(FAvisos).SetVersaoLeiaute(FVersaoLeiaute);
  FMensagemErroImportacao->SetSequencia(FSequencia).SetNomeArquivo(FNomeArquivo);
}

TnMoxeSocialEventoBindBase::~TnMoxeSocialEventoBindBase() = default;

void TnMoxeSocialEventoBindBase::Executar(const std::string&) {
  FEmpregadorRecusado = false;
  if (ValidarEvento()) {
    ImportarEvento();
  } else {
    FEmpregadorRecusado = true;
    RegistrarAvisoValidacao();
  }
}

pl::TDateTime TnMoxeSocialEventoBindBase::ParseDate(const std::string& valor) {
  const std::string t = valor;
  auto digito = [&](std::size_t i) { return t[i] >= '0' && t[i] <= '9'; };
  bool ok = t.size() == 10 && t[4] == '-' && t[7] == '-';
  for (std::size_t i : {0u, 1u, 2u, 3u, 5u, 6u, 8u, 9u}) ok = ok && digito(i);
  if (ok) {
    try {
      return pl::EncodeDate(std::stoi(t.substr(0, 4)), std::stoi(t.substr(5, 2)), std::stoi(t.substr(8, 2)));
    } catch (const std::exception&) {
    }
  }
  throw pl::Exception("Data Inválida " + valor);
}

double TnMoxeSocialEventoBindBase::ParseCurrency(const std::string& valor) {
  // Every "." becomes the decimal comma: "1234.56" reads, "1.234,56" (two
  // commas then) does not and gives 0, as does any other unreadable text.
  std::string t = pl::StringReplace(pl::Trim(valor), ".", ",");
  if (t.empty()) return 0;
  std::size_t i = 0, virgulas = 0, digitos = 0;
  if (t[0] == '-' || t[0] == '+') ++i;
  for (; i < t.size(); ++i) {
    if (t[i] == ',')
      ++virgulas;
    else if (t[i] >= '0' && t[i] <= '9')
      ++digitos;
    else
      return 0;
  }
  if (virgulas > 1 || digitos == 0) return 0;
  try {
    return std::stod(pl::StringReplace(t, ",", "."));
  } catch (const std::exception&) {
    return 0;
  }
}

// --- Bind --------------------------------------------------------------------------------

TnMoxeSocialEventoBind::~TnMoxeSocialEventoBind() = default;

TnMoxeSocialEventoBind& TnMoxeSocialEventoBind::SetEventoBase(std::unique_ptr<TnMoxeSocialEventoBindBase> v) {
  FEventoBase = std::move(v);
  return *this;
}

void TnMoxeSocialEventoBind::Executar() {
  FArquivoXML.reset();
  auto d = std::make_shared<pl::TnXMLDocument>();
  d->LoadFromText(FConteudoVersao);
  FArquivoXML = std::move(d);
}

void TnMoxeSocialEventoBindLeiautes::Executar() {
  TnMoxeSocialEventoBind::Executar();
  const int codigo = static_cast<int>(FVersaoLeiaute);
  if (!leiautes_.Codigos.count(codigo))
    throw pl::Exception(
        "pois o leiaute do eSocial utilizado no arquivo não é compatível com os leiautes disponíveis no sistema.");
  auto it = Leitores().find({static_cast<int>(leiautes_.Evento), codigo});
  if (it == Leitores().end())
    throw pl::Exception(std::string(leiautes_.Classe) + ".Executar: não disponível ainda");
  int versao = 0;
  if (leiautes_.DaVersao)
    versao = (codigo == 5 || codigo == 6) && leiautes_.VersaoParaCodigos56 ? leiautes_.VersaoParaCodigos56 : codigo;
  SetEventoBase(it->second(FAvisos, FNomeArquivo, FSequencia, static_cast<pl::TneSocialVersaoLeiaute>(versao),
                           leiautes_.DaRecibo ? FNrRecibo : std::string()));
  if (leiautes_.CopiaTudo) {
    FEventoBase->FSequenciaImportacao = FSequenciaImportacao;
    FEventoBase->FImportacaoAutomatizada = FImportacaoAutomatizada;
  }
  FEventoBase->FDiretorio = FDiretorio;
  FEventoBase->FDocumentoLido = FArquivoXML;
  FEventoBase->Executar(FConteudoVersao);
}

// --- the per-event Binds -------------------------------------------------------------------

namespace {

TnLeiautesBind Tabela(const char* classe, E evento) {
  TnLeiautesBind t;
  t.Classe = classe;
  t.Evento = evento;
  return t;
}

TnLeiautesBind SemVersao(const char* classe, E evento, std::set<int> codigos, bool copiaTudo) {
  TnLeiautesBind t = Tabela(classe, evento);
  t.Codigos = std::move(codigos);
  t.DaVersao = false;
  t.DaRecibo = false;
  t.CopiaTudo = copiaTudo;
  return t;
}

TnLeiautesBind ComVersao(const char* classe, E evento, std::set<int> codigos, int versao56) {
  TnLeiautesBind t = Tabela(classe, evento);
  t.Codigos = std::move(codigos);
  t.VersaoParaCodigos56 = versao56;
  return t;
}

const std::set<int> kNaoPeriodicos{4, 5, 6, 7, 9, 11, 12};

}  // namespace

TnMoxeSocialEventoS1010Bind::TnMoxeSocialEventoS1010Bind()
    : TnMoxeSocialEventoBindLeiautes(SemVersao("TnMoxeSocialEventoS1010Bind", E::neS1010, {4, 5, 6, 7, 9, 10, 11, 12}, true)) {}
TnMoxeSocialEventoS1030Bind::TnMoxeSocialEventoS1030Bind()
    : TnMoxeSocialEventoBindLeiautes(SemVersao("TnMoxeSocialEventoS1030Bind", E::neS1030, {4, 5, 6, 10}, true)) {}
TnMoxeSocialEventoS2200Bind::TnMoxeSocialEventoS2200Bind()
    : TnMoxeSocialEventoBindLeiautes(
          SemVersao("TnMoxeSocialEventoS2200Bind", E::neS2200, {3, 4, 5, 6, 7, 9, 10, 11, 12}, false)) {}
TnMoxeSocialEventoS2300Bind::TnMoxeSocialEventoS2300Bind()
    : TnMoxeSocialEventoBindLeiautes(
          SemVersao("TnMoxeSocialEventoS2300Bind", E::neS2300, {3, 4, 5, 6, 7, 9, 10, 11, 12}, false)) {}
TnMoxeSocialEventoS2206Bind::TnMoxeSocialEventoS2206Bind()
    : TnMoxeSocialEventoBindLeiautes(ComVersao("TnMoxeSocialEventoS2206Bind", E::neS2206, kNaoPeriodicos, 6)) {}
TnMoxeSocialEventoS2299Bind::TnMoxeSocialEventoS2299Bind()
    : TnMoxeSocialEventoBindLeiautes(ComVersao("TnMoxeSocialEventoS2299Bind", E::neS2299, kNaoPeriodicos, 6)) {}
TnMoxeSocialEventoS2399Bind::TnMoxeSocialEventoS2399Bind()
    : TnMoxeSocialEventoBindLeiautes(ComVersao("TnMoxeSocialEventoS2399Bind", E::neS2399, kNaoPeriodicos, 6)) {}
TnMoxeSocialEventoS2205Bind::TnMoxeSocialEventoS2205Bind()
    : TnMoxeSocialEventoBindLeiautes(ComVersao("TnMoxeSocialEventoS2205Bind", E::neS2205, kNaoPeriodicos, 6)) {}
TnMoxeSocialEventoS2230Bind::TnMoxeSocialEventoS2230Bind()
    : TnMoxeSocialEventoBindLeiautes(ComVersao("TnMoxeSocialEventoS2230Bind", E::neS2230, kNaoPeriodicos, 6)) {}
TnMoxeSocialEventoS2306Bind::TnMoxeSocialEventoS2306Bind()
    : TnMoxeSocialEventoBindLeiautes(ComVersao("TnMoxeSocialEventoS2306Bind", E::neS2306, kNaoPeriodicos, 6)) {}
TnMoxeSocialEventoS2220NPBind::TnMoxeSocialEventoS2220NPBind()
    : TnMoxeSocialEventoBindLeiautes(ComVersao("TnMoxeSocialEventoS2220NPBind", E::neS2220, kNaoPeriodicos, 6)) {}
TnMoxeSocialEventoS1200Bind::TnMoxeSocialEventoS1200Bind()
    : TnMoxeSocialEventoBindLeiautes(ComVersao("TnMoxeSocialEventoS1200Bind", E::neS1200, {5, 6, 7, 9, 11, 12}, 5)) {}
TnMoxeSocialEventoS2210NPBind::TnMoxeSocialEventoS2210NPBind()
    : TnMoxeSocialEventoBindLeiautes(ComVersao("TnMoxeSocialEventoS2210NPBind", E::neS2210, {7, 9, 11, 12}, 0)) {}
TnMoxeSocialEventoS1210Bind::TnMoxeSocialEventoS1210Bind()
    : TnMoxeSocialEventoBindLeiautes(ComVersao("TnMoxeSocialEventoS1210Bind", E::neS1210, {7, 9, 11, 12}, 0)) {}
TnMoxeSocialEventoS1299Bind::TnMoxeSocialEventoS1299Bind()
    : TnMoxeSocialEventoBindLeiautes(ComVersao("TnMoxeSocialEventoS1299Bind", E::neS1299, {7, 9, 11, 12}, 0)) {}

}  // namespace staffdesk
