#include "staffdesk/esocialimport/readers/nMoxeSocialEventoS2299.h"

#include <memory>

#include "platform/core/Config.h"
#include "platform/ui/Aviso.h"
#include "staffdesk/esocialimport/engine/nMoxImportacaoESocialDesligamentos.h"

namespace staffdesk {

using L = TnMoxLeitoreSocialPadrao;

TnMoxeSocialEventoS2299Leitor::TnMoxeSocialEventoS2299Leitor(pl::TnAviso* avisos, const std::string& nomeArquivo,
                                                             int sequencia, pl::TneSocialVersaoLeiaute versao,
                                                             const std::string& nrRecibo, TnLeiauteS2299 leiaute)
    : TnMoxLeitoreSocialPadrao(avisos, nomeArquivo, sequencia, versao, nrRecibo, pl::TneSocialEvento::neS2299),
      FLeiaute(leiaute) {}

void TnMoxeSocialEventoS2299Leitor::CarregarNos(const pl::TnXMLNode& evento) {
  FIdeEvento = evento.ChildNode("ideEvento");
  FIdeVinculo = evento.ChildNode("ideVinculo");
  FInfoDeslig = evento.ChildNode("infoDeslig");
  FRemunAposDeslig = FLeiaute.RemunAposDeslig ? FInfoDeslig.ChildNode("remunAposDeslig") : pl::TnXMLNode();
  FQuarentena = FLeiaute.Quarentena ? FInfoDeslig.ChildNode("quarentena") : pl::TnXMLNode();
}

void TnMoxeSocialEventoS2299Leitor::PreencherRegistro() {
  auto r = std::make_unique<TnMoxImportacaoESocialDesligamentos>();
  r->CodigoEmpresa = CodigoEmpresaDoEmpregador();
  r->Diretorio = FDiretorio;
  r->NomeArquivo = FNomeArquivo;
  r->Evento = NomeEvento();
  r->VersaoLeiaute = static_cast<pl::TneSocialVersaoLeiaute>(FLeiaute.Codigo);
  r->NrRecibo = FNrRecibo;
  r->IdEvento = FEventoNo.Attribute("Id");
  r->CPFTrabalhador = FIdeVinculo.Value("cpfTrab");
  r->IndRetificacao = static_cast<int>(L::InteiroOpcional(FIdeEvento, "indRetif"));
  r->ReciboESocial = FEventoRetorno->GetNumeroRecibo();
  r->Matricula = FIdeVinculo.Value("matricula");
  r->MotivoDeslig = FInfoDeslig.Value("mtvDeslig");
  r->DataDeslig = L::Data(FInfoDeslig, "dtDeslig");
  if (FLeiaute.Simplificado) r->DataAvisoPrev = L::Data(FInfoDeslig, "dtAvPrv");
  r->IndPagtoAvisoPrev = FInfoDeslig.Value("indPagtoAPI");
  r->DataProjFimAvisoPrev = L::Data(FInfoDeslig, "dtProjFimAPI");
  r->PensaoAlimenticia = static_cast<int>(L::InteiroOpcional(FInfoDeslig, "pensAlim"));
  r->NumeroProcTrab = FInfoDeslig.Value("nrProcTrab");
  if (L::TemElemento(FInfoDeslig, "observacoes"))
    r->Observacao = FInfoDeslig.ChildNode("observacoes").Value("observacao");
  if (FLeiaute.RemunAposDeslig) {
    r->IndRemun = static_cast<int>(L::InteiroOpcional(FRemunAposDeslig, "indRemun"));
    r->DataFimRemun = L::Data(FRemunAposDeslig, "dtFimRemun");
  }
  if (FLeiaute.Quarentena) r->DataFimQuarentena = L::Data(FQuarentena, "dtFimQuar");
  r->Avisos = FAvisos;
  r->SequenciaImportacao = FSequenciaImportacao;
  r->DataHoraProcessamento = DataHoraProcessamento();

  // The 2.x layouts give the basic data only, whatever the configuration.
  // The termination's amounts (verbasResc) always; what only the import's
  // work area keeps, with it enabled.
  if (FLeiaute.Simplificado) {
    LerVerbasResc(*r);
    if (pl::nConfig().GetHabilitaAreaTrabalhoImportacao()) LerAreaTrabalho(*r);
  }

  const std::string chave = FNomeArquivo;
  nMoxSingletonListaDesligamentos().Add(chave, std::move(r), FAvisos);
}

void TnMoxeSocialEventoS2299Leitor::LerAreaTrabalho(TnMoxImportacaoESocialDesligamentos& r) const {
  r.PercAliment = L::Valor(FInfoDeslig, "percAliment");
  r.VrAlim = L::Valor(FInfoDeslig, "vrAlim");
  const pl::TnXMLNode sucessao = FInfoDeslig.ChildNode("sucessaoVinc");
  r.SucessaoTpInsc = static_cast<int>(L::InteiroOpcional(sucessao, "tpInsc"));
  r.SucessaoNrInsc = L::ValorOpcional(sucessao, "nrInsc");
  r.NovoCpf = FInfoDeslig.Node("mudancaCPF").Value("novoCPF");
  r.EstabNrInsc = r.SucessaoNrInsc;

  for (const pl::TnXMLNode& item : FInfoDeslig.ChildNodes("infoInterm")) {
    TIntermitente i;
    i.CodigoEmpresa = r.CodigoEmpresa;
    i.IdEvento = r.IdEvento;
    i.CPFTrab = r.CPFTrabalhador;
    i.Dia = static_cast<int>(L::Inteiro(item, "dia"));
    if (FLeiaute.HorasIntermitente) i.HrsTrab = item.Value("hrsTrab");
    r.ListaIntermitente.push_back(std::move(i));
  }
  for (const pl::TnXMLNode& item : FInfoDeslig.ChildNodes("consigFGTS")) {
    TConsigFGTS c;
    c.CodigoEmpresa = r.CodigoEmpresa;
    c.IdEvento = r.IdEvento;
    c.CPFTrab = r.CPFTrabalhador;
    c.InsConsig = item.Value("insConsig");
    c.NrContr = item.Value("nrContr");
    r.ListaTConsigFGTS.push_back(std::move(c));
  }
}

void TnMoxeSocialEventoS2299Leitor::LerVerbasResc(TnMoxImportacaoESocialDesligamentos& r) const {
  // Only the first demonstrative is read.
  const pl::TnXMLNode dmDev = FInfoDeslig.ChildNode("verbasResc").ChildNode("dmDev");
  for (const pl::TnXMLNode& estab : dmDev.ChildNode("infoPerApur").ChildNodes("ideEstabLot")) {
    const std::string codLotacao = estab.Value("codLotacao");
    r.GrauExp = static_cast<int>(L::InteiroOpcional(estab.ChildNode("infoAgNocivo"), "grauExp"));
    r.IndSimples = static_cast<int>(L::InteiroOpcional(estab.ChildNode("infoSimples"), "indSimples"));
    for (const pl::TnXMLNode& verba : estab.ChildNodes("detVerbas")) {
      TDetVerbas d;
      d.CodigoEmpresa = r.CodigoEmpresa;
      d.IdEvento = r.IdEvento;
      d.CPFTrab = r.CPFTrabalhador;
      d.CodLotacao = codLotacao;
      d.CodRubr = verba.Value("codRubr");
      d.IdeTabRubr = verba.Value("ideTabRubr");
      d.QtdRubr = L::Valor(verba, "qtdRubr");
      d.FatorRubr = L::Valor(verba, "fatorRubr");
      d.VrRubr = L::Valor(verba, "vrRubr");
      d.IndApurIr = static_cast<int>(L::InteiroOpcional(verba, "indApurIR"));
      r.ListaDetVerbas.push_back(std::move(d));
      if (!FLeiaute.DescFolha) continue;
      for (const pl::TnXMLNode& desc : verba.ChildNodes("descFolha")) {
        TDescFolha f;
        f.CodigoEmpresa = r.CodigoEmpresa;
        f.TpDesc = static_cast<int>(L::Inteiro(desc, "tpDesc"));
        f.InstFinanc = desc.Value("instFinanc");
        f.NrDoc = desc.Value("nrDoc");
        f.Observacao = desc.Value("observacao");
        r.ListaDescFolha.push_back(std::move(f));
      }
    }
  }
}

namespace {

TnLeiauteS2299 Simplificado(int codigo) {
  TnLeiauteS2299 l;
  l.Codigo = codigo;
  l.Quarentena = codigo == 8;
  l.RemunAposDeslig = codigo != 8;
  l.HorasIntermitente = l.DescFolha = codigo == 12;
  return l;
}

TnLeiauteS2299 Antigo(int codigo) {
  TnLeiauteS2299 l;
  l.Codigo = codigo;
  l.Simplificado = false;
  l.Quarentena = true;
  return l;
}

template <class T>
void Registrar(int codigo) {
  RegistrarLeitoreSocial(pl::TneSocialEvento::neS2299, codigo,
                         [](pl::TnAviso* a, const std::string& n, int s, pl::TneSocialVersaoLeiaute v,
                            const std::string& r) { return std::make_unique<T>(a, n, s, v, r); });
}

}  // namespace

#define FOLHA_LEITOR_S2299(NOME, LEIAUTE)                                                                 \
  NOME::NOME(pl::TnAviso* a, const std::string& n, int s, pl::TneSocialVersaoLeiaute v, const std::string& r) \
      : TnMoxeSocialEventoS2299Leitor(a, n, s, v, r, LEIAUTE) {}
// The S-1.0 reader writes 8 (S-1.0 with technical note), not the 7 it is chosen by.
FOLHA_LEITOR_S2299(TnMoxeSocialEventoS2299_01_00_00_Simplificado, Simplificado(8))
FOLHA_LEITOR_S2299(TnMoxeSocialEventoS2299_01_01_00_NP, Simplificado(9))
FOLHA_LEITOR_S2299(TnMoxeSocialEventoS2299_01_02_00, Simplificado(11))
FOLHA_LEITOR_S2299(TnMoxeSocialEventoS2299_01_03_00, Simplificado(12))
FOLHA_LEITOR_S2299(TnMoxeSocialEventoS2299_02_04_02, Antigo(4))
FOLHA_LEITOR_S2299(TnMoxeSocialEventoS2299_02_05_00_NT, Antigo(6))
#undef FOLHA_LEITOR_S2299

void RegistrarLeitoresS2299() {
  Registrar<TnMoxeSocialEventoS2299_02_04_02>(4);
  Registrar<TnMoxeSocialEventoS2299_02_05_00_NT>(5);
  Registrar<TnMoxeSocialEventoS2299_02_05_00_NT>(6);
  Registrar<TnMoxeSocialEventoS2299_01_00_00_Simplificado>(7);
  Registrar<TnMoxeSocialEventoS2299_01_01_00_NP>(9);
  Registrar<TnMoxeSocialEventoS2299_01_02_00>(11);
  Registrar<TnMoxeSocialEventoS2299_01_03_00>(12);
}

namespace {
const bool gLeitoresS2299 = (RegistrarLeitoresS2299(), true);
}

}  // namespace staffdesk
