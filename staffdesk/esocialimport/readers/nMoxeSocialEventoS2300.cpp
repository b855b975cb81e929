#include "staffdesk/esocialimport/readers/nMoxeSocialEventoS2300.h"

#include <memory>

#include "platform/core/StrUtils.h"
#include "platform/ledger/eSocialMotivoCategoria.h"
#include "staffdesk/esocialimport/engine/nMoxImportacaoESocialAdmissao.h"
#include "staffdesk/esocialimport/engine/nMoxNaoPeriodicosUtil.h"
#include "staffdesk/esocialimport/engine/nMoxSingletonListaImportacao.h"

namespace staffdesk {

using L = TnMoxLeitoreSocialPadrao;
using namespace leituraadmissao;

namespace {

// Layout codes of the readers.
constexpr int k2400 = 3, k2402 = 4, k2500 = 6, kS10 = 7, kS11 = 9, k2401 = 10, kS12 = 11, kS13 = 12;

// The union leader, whose origin employer and category the readers take.
int CategoriaDirigenteSindical() {
  return pl::CodigoCategoriaESocial(pl::TneSocialCategoria::nctDirigenteSindical);
}

// A category with no fixed salary (a worker without a pay of the employer).
constexpr int kCategoriaSemSalario = 901;

}  // namespace

TnMoxeSocialEventoS2300Leitor::TnMoxeSocialEventoS2300Leitor(pl::TnAviso* avisos, const std::string& nomeArquivo,
                                                             int sequencia, pl::TneSocialVersaoLeiaute versao,
                                                             const std::string& nrRecibo, int leiaute)
    : TnMoxLeitoreSocialPadrao(avisos, nomeArquivo, sequencia, versao, nrRecibo, pl::TneSocialEvento::neS2300),
      FLeiaute(leiaute) {}

bool TnMoxeSocialEventoS2300Leitor::Simplificado() const {
  return FLeiaute == kS10 || FLeiaute == kS11 || FLeiaute == kS12 || FLeiaute == kS13;
}

TnGruposTrabalhador TnMoxeSocialEventoS2300Leitor::Grupos() const {
  TnGruposTrabalhador g;
  g.Simplificado = Simplificado();
  g.ComplementoEndereco = FLeiaute != kS10;
  g.MunicipioEndereco = true;
  // The disability's observation left the 2.x group in 2.5.00.
  g.ObservacaoDeficiencia = FLeiaute != k2500;
  g.Cota = false;
  g.Celular = FLeiaute == k2500;
  g.SexoDependente = false;
  g.DescricaoDependente = FLeiaute == kS12 || FLeiaute == kS13;
  return g;
}

void TnMoxeSocialEventoS2300Leitor::CarregarNos(const pl::TnXMLNode& evento) {
  FTrabalhador = evento.ChildNode("trabalhador");
  FInfoTSVInicio = evento.ChildNode("infoTSVInicio");
  const pl::TnXMLNode complementares = FInfoTSVInicio.ChildNode("infoComplementares");
  FCargoFuncao = FLeiaute == k2500 ? complementares.ChildNode("cargoFuncao") : pl::TnXMLNode();
  FRemuneracao = complementares.ChildNode("remuneracao");
  FInfoDirigenteSindical = complementares.ChildNode("infoDirigenteSindical");
  FInfoTrabCedido = complementares.ChildNode("infoTrabCedido");
  FInfoEstagiario = complementares.ChildNode("infoEstagiario");
  FLocalTrabGeral =
      FLeiaute == kS12 || FLeiaute == kS13 ? complementares.ChildNode("localTrabGeral") : pl::TnXMLNode();
}

int TnMoxeSocialEventoS2300Leitor::CodigoEstabelecimento() const {
  if (FLeiaute != kS12 && FLeiaute != kS13) return 1;
  const std::string nr = FLocalTrabGeral.Value("nrInsc");
  if (pl::Trim(nr).empty()) return 1;
  return nMoxSingletonListaImportacao().CacheLeitura().GetCodigoEstabelecimento(nr, NumeroOu(FLocalTrabGeral, "tpInsc", 0));
}

bool TnMoxeSocialEventoS2300Leitor::InscricaoEmpregadorValida(int tipoInscricao, const std::string& inscricao) const {
  return nMoxSingletonListaImportacao().CacheLeitura().InscricaoXMLValida(tipoInscricao, inscricao);
}

void TnMoxeSocialEventoS2300Leitor::PreencherRegistro() {
  auto r = std::make_unique<TnMoxImportacaoESocialAdmissao>();
  r->Diretorio = FDiretorio;
  r->NomeArquivo = FNomeArquivo;
  r->Evento = NomeEvento();
  // Every reader stamps its own layout, S-1.x included: the transactions
  // stored later carry it.
  r->VersaoLeiaute = static_cast<pl::TneSocialVersaoLeiaute>(FLeiaute);
  r->IdESocial = FEventoNo.Attribute("Id");
  r->CodigoEstab = CodigoEstabelecimento();
  r->ReciboESocial = FEventoRetorno->GetNumeroRecibo();
  r->DataHoraProcessamento = pl::VarToDateTimeDef(DataHoraProcessamento(), 0);

  const TnGruposTrabalhador grupos = Grupos();
  LerTrabalhador(FTrabalhador, grupos, *r);
  if (!Simplificado()) LerDocumentos(FTrabalhador.ChildNode("documentos"), *r);
  LerInicio(*r);
  LerDependentes(FTrabalhador, grupos, *r);
  r->RecebeDecimoTerceiroSalario = 0;

  nMoxSingletonListaImportacao().Add(r->IdESocial, r, FAvisos);
}

void TnMoxeSocialEventoS2300Leitor::LerInicio(TnMoxImportacaoESocialAdmissao& r) const {
  const bool simplificado = Simplificado();
  const int categoria = Numero(FInfoTSVInicio, "codCateg");
  r.CategoriaESocial = categoria;
  r.DataAdmissao = Dia(FInfoTSVInicio, "dtInicio");
  r.OptanteFGTS = TnMoxNaoPeriodicosUtil::GetOptanteFGTS(std::to_string(categoria)) ? 1 : 0;
  if (simplificado) r.MatriculaESocial = FInfoTSVInicio.Value("matricula");

  // Salary.
  const bool semSalario = simplificado && categoria == kCategoriaSemSalario;
  r.ValorSalario = FLeiaute == kS10 && semSalario ? 0 : L::Valor(FRemuneracao, "vrSalFx");
  r.DescricaoSalario = FRemuneracao.Value("dscSalVar");
  if (semSalario) {
    r.TipoSalario = 0;
  } else if (FLeiaute == k2400) {
    r.TipoSalario = TnMoxNaoPeriodicosUtil::GetUnidadeSalarioFixo(NumeroOu(FRemuneracao, "undSalFixo", 0));
  } else if (FLeiaute != k2401 && FLeiaute != k2402) {
    r.TipoSalario = Contem(FRemuneracao, "<undSalFixo>")
                        ? TnMoxNaoPeriodicosUtil::GetUnidadeSalarioFixo(Numero(FRemuneracao, "undSalFixo"))
                        : 1;
  }

  // Regimes: of the lent worker in 2.x, of the union leader in S-1.x.
  if (simplificado) {
    r.RegimeTrabalhista =
        Contem(FInfoDirigenteSindical, "<tpRegTrab>") ? Numero(FInfoDirigenteSindical, "tpRegTrab") : 1;
  } else {
    r.RegimeTrabalhista = Contem(FInfoTrabCedido, "<tpRegTrab>") ? Numero(FInfoTrabCedido, "tpRegTrab") : 1;
    r.RegimePrevidenciario = Contem(FInfoTrabCedido, "<tpRegPrev>") ? Numero(FInfoTrabCedido, "tpRegPrev") : 1;
  }

  // Union leader: origin category (of the lent-worker group, where every
  // layout carries it), origin employer and admission there.
  const bool dirigente = categoria == CategoriaDirigenteSindical();
  r.CategoriaOrigem = dirigente && Contem(FInfoTrabCedido, "<categOrig>") ? Numero(FInfoTrabCedido, "categOrig") : 0;
  if (!simplificado && dirigente) r.OrigemCNPJ = FInfoDirigenteSindical.Value("cnpjOrigem");
  r.DataAdmissaoOrigem = Dia(FInfoDirigenteSindical, "dtAdmOrig");
  if (FLeiaute == k2500) r.CodigoFuncao = Inteiro32(FCargoFuncao, "codFuncao");

  // Intern.
  const pl::TnXMLNode& e = FInfoEstagiario;
  r.NaturezaEstagio = e.Value("natEstagio");
  r.NivelEstagio = Contem(e, "<nivEstagio>") ? std::to_string(Numero(e, "nivEstagio")) : std::string();
  r.AreaAtuacao = e.Value("areaAtuacao");
  r.DataPrevisaoTermino = Dia(e, "dtPrevTerm");
  r.InstituicaoEnsino = e.ChildNode("instEnsino").Value("cnpjInstEnsino");
  if (!simplificado) r.AgenteIntegracao = e.ChildNode("ageIntegracao").Value("cnpjAgntInteg");
  r.CPFSupervisorEstagio = e.ChildNode("supervisorEstagio").Value("cpfSupervisor");
}

namespace {

template <class T>
void Registrar(int codigo) {
  RegistrarLeitoreSocial(pl::TneSocialEvento::neS2300, codigo,
                         [](pl::TnAviso* a, const std::string& n, int s, pl::TneSocialVersaoLeiaute v,
                            const std::string& r) { return std::make_unique<T>(a, n, s, v, r); });
}

}  // namespace

#define FOLHA_LEITOR_S2300(NOME, LEIAUTE)                                                                 \
  NOME::NOME(pl::TnAviso* a, const std::string& n, int s, pl::TneSocialVersaoLeiaute v, const std::string& r) \
      : TnMoxeSocialEventoS2300Leitor(a, n, s, v, r, LEIAUTE) {}
FOLHA_LEITOR_S2300(TnMoxeSocialEventoS2300_02_04_00_NT, k2400)
FOLHA_LEITOR_S2300(TnMoxeSocialEventoS2300_02_04_01_NT, k2401)
FOLHA_LEITOR_S2300(TnMoxeSocialEventoS2300_02_04_02_NT, k2402)
FOLHA_LEITOR_S2300(TnMoxeSocialEventoS2300_02_05_00_NT, k2500)
FOLHA_LEITOR_S2300(TnMoxeSocialEventoS2300_01_00_00_Simplificado, kS10)
FOLHA_LEITOR_S2300(TnMoxeSocialEventoS2300_01_01_00_Simplificado, kS11)
FOLHA_LEITOR_S2300(TnMoxeSocialEventoS2300_01_02_00, kS12)
FOLHA_LEITOR_S2300(TnMoxeSocialEventoS2300_01_03_00, kS13)
#undef FOLHA_LEITOR_S2300

void RegistrarLeitoresS2300() {
  Registrar<TnMoxeSocialEventoS2300_02_04_00_NT>(3);
  Registrar<TnMoxeSocialEventoS2300_02_04_02_NT>(4);
  Registrar<TnMoxeSocialEventoS2300_02_05_00_NT>(5);
  Registrar<TnMoxeSocialEventoS2300_02_05_00_NT>(6);
  Registrar<TnMoxeSocialEventoS2300_01_00_00_Simplificado>(7);
  Registrar<TnMoxeSocialEventoS2300_01_01_00_Simplificado>(9);
  Registrar<TnMoxeSocialEventoS2300_02_04_01_NT>(10);
  Registrar<TnMoxeSocialEventoS2300_01_02_00>(11);
  Registrar<TnMoxeSocialEventoS2300_01_03_00>(12);
}

namespace {
const bool gLeitoresS2300 = (RegistrarLeitoresS2300(), true);
}

}  // namespace staffdesk
