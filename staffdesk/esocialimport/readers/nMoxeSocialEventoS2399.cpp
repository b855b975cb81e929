#include "staffdesk/esocialimport/readers/nMoxeSocialEventoS2399.h"

#include <memory>

#include "staffdesk/esocialimport/engine/nMoxImportacaoESocialDesligamentos.h"

namespace staffdesk {

using L = TnMoxLeitoreSocialPadrao;

TnMoxeSocialEventoS2399Leitor::TnMoxeSocialEventoS2399Leitor(pl::TnAviso* avisos, const std::string& nomeArquivo,
                                                             int sequencia, pl::TneSocialVersaoLeiaute versao,
                                                             const std::string& nrRecibo, TnLeiauteS2399 leiaute)
    : TnMoxLeitoreSocialPadrao(avisos, nomeArquivo, sequencia, versao, nrRecibo, pl::TneSocialEvento::neS2399),
      FLeiaute(leiaute) {}

void TnMoxeSocialEventoS2399Leitor::CarregarNos(const pl::TnXMLNode& evento) {
  FIdeEvento = evento.ChildNode("ideEvento");
  FIdeTrabSemVinculo = evento.ChildNode("ideTrabSemVinculo");
  FInfoTSVTermino = evento.ChildNode("infoTSVTermino");
  FRemunAposTerm = FLeiaute.RemunAposTerm ? FInfoTSVTermino.ChildNode("remunAposTerm") : pl::TnXMLNode();
  FQuarentena = FLeiaute.Quarentena ? FInfoTSVTermino.ChildNode("quarentena") : pl::TnXMLNode();
  FVerbasResc = FLeiaute.Simplificado ? FInfoTSVTermino.ChildNode("verbasResc") : pl::TnXMLNode();
}

void TnMoxeSocialEventoS2399Leitor::PreencherRegistro() {
  auto r = std::make_unique<TnMoxImportacaoESocialDesligamentos>();
  r->CodigoEmpresa = CodigoEmpresaDoEmpregador();
  r->Diretorio = FDiretorio;
  r->NomeArquivo = FNomeArquivo;
  r->Evento = NomeEvento();
  r->VersaoLeiaute = static_cast<pl::TneSocialVersaoLeiaute>(FLeiaute.Codigo);
  r->NrRecibo = FNrRecibo;
  r->IdEvento = FEventoNo.Attribute("Id");
  r->CPFTrabalhador = FIdeTrabSemVinculo.Value("cpfTrab");
  r->IndRetificacao = static_cast<int>(L::InteiroOpcional(FIdeEvento, "indRetif"));
  r->ReciboESocial = FLeiaute.IdeEventoProprio ? FIdeEvento.Value("nrRecibo") : FEventoRetorno->GetNumeroRecibo();
  if (FLeiaute.Simplificado) r->Matricula = FIdeTrabSemVinculo.Value("matricula");
  r->MotivoDeslig = FInfoTSVTermino.Value("mtvDesligTSV");
  if (!FLeiaute.IdeEventoProprio)
    r->PensaoAlimenticia = static_cast<int>(L::InteiroOpcional(FInfoTSVTermino, "pensAlim"));
  if (FLeiaute.Simplificado) r->NumeroProcTrab = FInfoTSVTermino.Value("nrProcTrab");
  if (FLeiaute.RemunAposTerm) {
    r->IndRemun = static_cast<int>(L::InteiroOpcional(FRemunAposTerm, "indRemun"));
    r->DataFimRemun = L::Data(FRemunAposTerm, "dtFimRemun");
  }
  // 2.4.02 too gets dates here (its texts are year-month-day), so the
  // termination record holds dates only.
  if (FLeiaute.Quarentena) r->DataFimQuarentena = L::Data(FQuarentena, "dtFimQuar");
  r->DataTerminoContrato = L::Data(FInfoTSVTermino, "dtTerm");
  r->Avisos = FAvisos;
  r->SequenciaImportacao = FSequenciaImportacao;
  if (FLeiaute.Simplificado) r->NovoCpf = FInfoTSVTermino.Node("mudancaCPF").Value("novoCPF");
  r->DataHoraProcessamento = DataHoraProcessamento();

  // The termination's amounts (verbasResc), whatever the configuration.
  if (FLeiaute.Simplificado) {
    for (const pl::TnXMLNode& dmDev : FVerbasResc.ChildNodes("dmDev")) {
      for (const pl::TnXMLNode& estab : dmDev.ChildNodes("ideEstabLot")) {
        const std::string codLotacao = estab.Value("codLotacao");
        r->IndSimples = static_cast<int>(L::InteiroOpcional(estab.ChildNode("infoSimples"), "indSimples"));
        for (const pl::TnXMLNode& verba : estab.ChildNodes("detVerbas")) {
          TDetVerbas d;
          d.CodigoEmpresa = r->CodigoEmpresa;
          d.IdEvento = r->IdEvento;
          d.CPFTrab = r->CPFTrabalhador;
          d.CodLotacao = codLotacao;
          d.CodRubr = verba.Value("codRubr");
          d.IdeTabRubr = verba.Value("ideTabRubr");
          d.QtdRubr = L::Valor(verba, "qtdRubr");
          d.FatorRubr = L::Valor(verba, "fatorRubr");
          d.VrRubr = L::Valor(verba, "vrRubr");
          d.IndApurIr = static_cast<int>(L::InteiroOpcional(verba, "indApurIR"));
          r->ListaDetVerbas.push_back(std::move(d));
        }
      }
    }
  }

  const std::string chave = FNomeArquivo;
  nMoxSingletonListaDesligamentos().Add(chave, std::move(r), FAvisos);
}

namespace {

TnLeiauteS2399 Simplificado(int codigo) {
  TnLeiauteS2399 l;
  l.Codigo = codigo;
  l.RemunAposTerm = codigo == 9;
  l.Quarentena = codigo == 8;
  return l;
}

TnLeiauteS2399 Antigo(int codigo) {
  TnLeiauteS2399 l;
  l.Codigo = codigo;
  l.Simplificado = false;
  l.Quarentena = true;
  l.IdeEventoProprio = codigo == 4;
  return l;
}

template <class T>
void Registrar(int codigo) {
  RegistrarLeitoreSocial(pl::TneSocialEvento::neS2399, codigo,
                         [](pl::TnAviso* a, const std::string& n, int s, pl::TneSocialVersaoLeiaute v,
                            const std::string& r) { return std::make_unique<T>(a, n, s, v, r); });
}

}  // namespace

#define FOLHA_LEITOR_S2399(NOME, LEIAUTE)                                                                 \
  NOME::NOME(pl::TnAviso* a, const std::string& n, int s, pl::TneSocialVersaoLeiaute v, const std::string& r) \
      : TnMoxeSocialEventoS2399Leitor(a, n, s, v, r, LEIAUTE) {}
FOLHA_LEITOR_S2399(TnMoxeSocialEventoS2399_01_03_00, Simplificado(12))
FOLHA_LEITOR_S2399(TnMoxeSocialEventoS2399_01_02_00, Simplificado(11))
FOLHA_LEITOR_S2399(TnMoxeSocialEventoS2399_01_01_00_NP, Simplificado(9))
// S-1.0 records carry 8 (S-1.0 with technical note), not the 7 that chose the reader.
FOLHA_LEITOR_S2399(TnMoxeSocialEventoS2399_01_00_00_Simplificado, Simplificado(8))
FOLHA_LEITOR_S2399(TnMoxeSocialEventoS2399_02_05_00_NT, Antigo(6))
FOLHA_LEITOR_S2399(TnMoxeSocialEventoS2399_02_04_02, Antigo(4))
#undef FOLHA_LEITOR_S2399

void RegistrarLeitoresS2399() {
  Registrar<TnMoxeSocialEventoS2399_02_04_02>(4);
  Registrar<TnMoxeSocialEventoS2399_02_05_00_NT>(5);
  Registrar<TnMoxeSocialEventoS2399_02_05_00_NT>(6);
  Registrar<TnMoxeSocialEventoS2399_01_00_00_Simplificado>(7);
  Registrar<TnMoxeSocialEventoS2399_01_01_00_NP>(9);
  Registrar<TnMoxeSocialEventoS2399_01_02_00>(11);
  Registrar<TnMoxeSocialEventoS2399_01_03_00>(12);
}

namespace {
const bool gLeitoresS2399 = (RegistrarLeitoresS2399(), true);
}

}  // namespace staffdesk
