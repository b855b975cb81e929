/*
 * Turns one S-1299 event into a closing record: CarregarNos keeps the nodes, PreencherRegistro
 * copies their values and moves the record to the shared closing list under the file name. The
 * nodes must be loaded before the record is filled. The layouts share this one path and differ in
 * the code stamped and in whether the payment flag is read; the end of the code registers a
 * creator for each.
 */
#include "staffdesk/esocialimport/periodic/nMoxeSocialEventoS1299.h"

#include <memory>
#include <utility>

namespace staffdesk {

TnMoxeSocialEventoS1299Leitor::TnMoxeSocialEventoS1299Leitor(int codigo, bool lePagamentos, pl::TnAviso* avisos,
                                                             const std::string& nomeArquivo, int sequencia,
                                                             pl::TneSocialVersaoLeiaute versao,
                                                             const std::string& nrRecibo)
    : TnMoxLeitoreSocialPadrao(avisos, nomeArquivo, sequencia, versao, nrRecibo, pl::TneSocialEvento::neS1299),
      codigo_(codigo),
      lePagamentos_(lePagamentos) {}

void TnMoxeSocialEventoS1299Leitor::CarregarNos(const pl::TnXMLNode& evento) {
  FEvtFechaEvPer = evento;
  FIdeEvento = evento.ChildNode("ideEvento");
  FIdeEmpregador = evento.ChildNode("ideEmpregador");
  FInfoFech = evento.ChildNode("infoFech");
}

void TnMoxeSocialEventoS1299Leitor::PreencherRegistro() {
  auto r = std::make_unique<TnMoxImportacaoESocialFechamento>();
  r->CodigoEmpresa = CodigoEmpresaDoEmpregador();
  r->Diretorio = FDiretorio;
  r->NomeArquivo = FNomeArquivo;
  r->Evento = NomeEvento();
  // The reader's own code is stamped, not the version given to the constructor, so the S-1.3
  // reader always stamps 12.
  r->VersaoLeiaute = static_cast<pl::TneSocialVersaoLeiaute>(codigo_);
  r->NrRecibo = FNrRecibo;
  r->IDEvento = FEvtFechaEvPer.Attribute("Id");
  r->PerApur = FIdeEvento.Value("perApur");
  r->NrInsc = FIdeEmpregador.Value("nrInsc");
  r->IndApuracao = static_cast<int>(Inteiro(FIdeEvento, "indApuracao"));
  // indGuia is read as optional, unlike the other numbers of the event, as are the last three
  // flags of infoFech below.
  r->IndGuia = static_cast<int>(InteiroOpcional(FIdeEvento, "indGuia"));
  r->TpAmb = static_cast<int>(Inteiro(FIdeEvento, "tpAmb"));
  r->ProcEmi = static_cast<int>(Inteiro(FIdeEvento, "procEmi"));
  r->VerProc = FIdeEvento.Value("verProc");
  r->TpInsc = static_cast<int>(Inteiro(FIdeEmpregador, "tpInsc"));
  r->EvtRemun = FInfoFech.Value("evtRemun");
  // With code 7 the field keeps its initial value, even if the event has the tag.
  if (lePagamentos_) r->EvtPgtos = FInfoFech.Value("evtPgtos");
  r->EvtComprod = FInfoFech.Value("evtComProd");
  r->EvtContrataVnP = FInfoFech.Value("evtContratAvNP");
  r->EvtInfoComplper = FInfoFech.Value("evtInfoComplPer");
  // The layouts spell them indExcApur1250 and transDCTFWeb.
  r->IndexCapur1250 = ValorOpcional(FInfoFech, "indExcApur1250");
  r->TransDctfWeb = ValorOpcional(FInfoFech, "transDCTFWeb");
  r->NaoValid = ValorOpcional(FInfoFech, "naoValid");
  r->SequenciaImportacao = FSequenciaImportacao;
  r->DataHoraProcessamento = DataHoraProcessamento();
  // The list takes ownership here, so every field must be set before this line.
  nMoxSingletonListaFechamento().Add(FNomeArquivo, std::move(r), FAvisos);
}

namespace {

template <class T>
TnCriadorLeitoreSocial Criador() {
  return [](pl::TnAviso* a, const std::string& n, int s, pl::TneSocialVersaoLeiaute v, const std::string& r) {
    return std::make_unique<T>(a, n, s, v, r);
  };
}

// Registers the readers at program start, as a side effect of initialising the constant.
[[maybe_unused]] const bool kRegistrados = (RegistrarLeitoresS1299(), true);

}  // namespace

void RegistrarLeitoresS1299() {
  using E = pl::TneSocialEvento;
  // Each code must be the one the class stamps in its records.
  RegistrarLeitoreSocial(E::neS1299, 7, Criador<TnMoxeSocialEventoS1299_01_00_00_Simplificado>());
  RegistrarLeitoreSocial(E::neS1299, 9, Criador<TnMoxeSocialEventoS1299_01_01_00_Simplificado>());
  RegistrarLeitoreSocial(E::neS1299, 11, Criador<TnMoxeSocialEventoS1299_01_02_00>());
  RegistrarLeitoreSocial(E::neS1299, 12, Criador<TnMoxeSocialEventoS1299_01_03_00>());
}

}  // namespace staffdesk
