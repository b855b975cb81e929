/*
 * Turns an S-2210 event, a work-accident report, into one CAT record and lists it under the XML
 * file name. CarregarNos splits the event into node fields for the worker, the accident, its place
 * and the medical certificate, and PreencherRegistro copies them field by field, so the nodes must
 * be loaded first. The field mapping is the same for the four layouts: their classes differ only
 * in the layout code they pass, which is written to the record. Factories for these classes are
 * registered at program start.
 */
#include "staffdesk/esocialimport/nonperiodic/nMoxeSocialEventoS2210.h"

#include <memory>

#include "staffdesk/esocialimport/nonperiodic/nMoxImportacaoESocialCat.h"

namespace staffdesk {

using L = TnMoxLeitoreSocialPadrao;

// versao goes to the base class, while codigo is kept here as the value PreencherRegistro stores
// in VersaoLeiaute.
TnMoxeSocialEventoS2210Leitor::TnMoxeSocialEventoS2210Leitor(pl::TnAviso* avisos, const std::string& nomeArquivo,
                                                             int sequencia, pl::TneSocialVersaoLeiaute versao,
                                                             const std::string& nrRecibo, int codigo)
    : TnMoxLeitoreSocialPadrao(avisos, nomeArquivo, sequencia, versao, nrRecibo, pl::TneSocialEvento::neS2210),
      FCodigo(codigo) {}

// Parents are fetched before their children, since each nested group is looked up in a node
// assigned earlier: ideLocalAcid within localAcidente, and emitente within atestado.
void TnMoxeSocialEventoS2210Leitor::CarregarNos(const pl::TnXMLNode& evento) {
  FIdeVinculo = evento.ChildNode("ideVinculo");
  FIdeEvento = evento.ChildNode("ideEvento");
  FCat = evento.ChildNode("cat");
  FLocalAcidente = FCat.ChildNode("localAcidente");
  FIdeLocalAcidente = FLocalAcidente.ChildNode("ideLocalAcid");
  FParteAtingida = FCat.ChildNode("parteAtingida");
  FAgenteCausador = FCat.ChildNode("agenteCausador");
  FAtestado = FCat.ChildNode("atestado");
  FEmitente = FAtestado.ChildNode("emitente");
}

// The record is filled completely before it is listed, so an exception during the reads leaves the
// list without a partial record for this file.
void TnMoxeSocialEventoS2210Leitor::PreencherRegistro() {
  auto r = std::make_unique<TnMoxImportacaoESocialCat>();
  // Narrows the optional integer to the int the record holds. Only numeric fields go through it;
  // identifiers such as cep, nrInsc and nrOC are read as text, so a value like "01000" keeps its
  // leading zero.
  auto num = [](const pl::TnXMLNode& n, std::string_view tag) { return static_cast<int>(L::InteiroOpcional(n, tag)); };
  r->CodigoEmpresa = CodigoEmpresaDoEmpregador();
  r->Diretorio = FDiretorio;
  r->NomeArquivo = FNomeArquivo;
  // NrRecibo comes from the constructor, whereas ReciboESocial further down is the receipt quoted
  // inside ideEvento. The two must not be swapped.
  r->NrRecibo = FNrRecibo;
  r->SequenciaImportacao = FSequenciaImportacao;
  r->Evento = NomeEvento();
  r->VersaoLeiaute = static_cast<pl::TneSocialVersaoLeiaute>(FCodigo);
  r->DataHoraProcessamento = DataHoraProcessamento();
  r->CPFTrab = FIdeVinculo.Value("cpfTrab");
  r->Matricula = FIdeVinculo.Value("matricula");
  r->CodigoCategoria = num(FIdeVinculo, "codCateg");
  r->IndRetificacao = num(FIdeEvento, "indRetif");
  r->ReciboESocial = FIdeEvento.Value("nrRecibo");
  // The dates of this event go through the base class's Data helper, while times such as hrAcid
  // are kept as the element's text.
  r->DtAcid = L::Data(FCat, "dtAcid");
  r->TpAcid = num(FCat, "tpAcid");
  r->HrAcid = FCat.Value("hrAcid");
  r->HrsTrabAntesAcid = FCat.Value("hrsTrabAntesAcid");
  r->TpCat = num(FCat, "tpCat");
  r->IndCatObito = FCat.Value("indCatObito");
  r->DtObito = L::Data(FCat, "dtObito");  // whatever indCatObito says
  r->IndComunPolicia = FCat.Value("indComunPolicia");
  r->CodSitGeradora = num(FCat, "codSitGeradora");
  r->IniciatCAT = num(FCat, "iniciatCAT");
  r->ObsCAT = FCat.Value("obsCAT");
  r->UltDiaTrab = L::Data(FCat, "ultDiaTrab");
  r->HouveAfast = FCat.Value("houveAfast");
  r->TpLocal = num(FLocalAcidente, "tpLocal");
  r->DscLocal = FLocalAcidente.Value("dscLocal");
  r->TpLograd = FLocalAcidente.Value("tpLograd");
  r->DscLograd = FLocalAcidente.Value("dscLograd");
  r->NrLograd = FLocalAcidente.Value("nrLograd");
  r->Complemento = FLocalAcidente.Value("complemento");
  r->Bairro = FLocalAcidente.Value("bairro");
  r->Cep = FLocalAcidente.Value("cep");
  r->CodMunic = num(FLocalAcidente, "codMunic");
  r->Uf = FLocalAcidente.Value("uf");
  // The registration type and number of the accident site sit one level deeper than its address,
  // in ideLocalAcid.
  r->TpInsc = num(FIdeLocalAcidente, "tpInsc");
  r->NrInsc = FIdeLocalAcidente.Value("nrInsc");
  r->CodParteAting = num(FParteAtingida, "codParteAting");
  r->Lateralidade = num(FParteAtingida, "lateralidade");
  r->CodAgntCausador = num(FAgenteCausador, "codAgntCausador");
  r->DtAtendimento = L::Data(FAtestado, "dtAtendimento");
  r->HrAtendimento = FAtestado.Value("hrAtendimento");
  r->IndInternacao = FAtestado.Value("indInternacao");
  r->DurTrat = num(FAtestado, "durTrat");
  r->IndAfast = FAtestado.Value("indAfast");
  r->DscLesao = num(FAtestado, "dscLesao");
  r->DscCompLesao = FAtestado.Value("dscCompLesao");
  r->DiagProvavel = FAtestado.Value("diagProvavel");
  r->CodCID = FAtestado.Value("codCID");
  r->Observacao = FAtestado.Value("observacao");
  r->NmEmit = FEmitente.Value("nmEmit");
  r->IdeOC = num(FEmitente, "ideOC");
  r->NrOC = FEmitente.Value("nrOC");
  r->UfOC = FEmitente.Value("ufOC");
  const std::string chave = FNomeArquivo;
  // The list takes over the record, so r is empty after this call. The notice list is passed to
  // Add and is not set on the record in this method.
  nMoxSingletonListaCat().Add(chave, std::move(r), FAvisos);
}

namespace {

// Registers a factory that builds T from the five arguments supplied when a file is read. One
// template serves the four layouts because their constructors share a signature.
template <class T>
void Registrar(int codigo) {
  RegistrarLeitoreSocial(pl::TneSocialEvento::neS2210, codigo,
                         [](pl::TnAviso* a, const std::string& n, int s, pl::TneSocialVersaoLeiaute v,
                            const std::string& r) { return std::make_unique<T>(a, n, s, v, r); });
}

}  // namespace

// Defines each constructor with its fixed layout code. The code given here is what the record
// stores, so it must match the code used for the same class in RegistrarLeitoresS2210.
#define FOLHA_LEITOR_S2210(NOME, CODIGO)                                                                  \
  NOME::NOME(pl::TnAviso* a, const std::string& n, int s, pl::TneSocialVersaoLeiaute v, const std::string& r) \
      : TnMoxeSocialEventoS2210Leitor(a, n, s, v, r, CODIGO) {}
FOLHA_LEITOR_S2210(TnMoxeSocialEventoS2210_01_00_00_NP_Simplificado, 7)
FOLHA_LEITOR_S2210(TnMoxeSocialEventoS2210_01_01_00_NP, 9)
FOLHA_LEITOR_S2210(TnMoxeSocialEventoS2210_01_02_00, 11)
FOLHA_LEITOR_S2210(TnMoxeSocialEventoS2210_01_03_00, 12)
#undef FOLHA_LEITOR_S2210

void RegistrarLeitoresS2210() {
  // A new layout needs three matching entries: the class in the header, its constructor above and
  // a registration here.
  Registrar<TnMoxeSocialEventoS2210_01_00_00_NP_Simplificado>(7);
  Registrar<TnMoxeSocialEventoS2210_01_01_00_NP>(9);
  Registrar<TnMoxeSocialEventoS2210_01_02_00>(11);
  Registrar<TnMoxeSocialEventoS2210_01_03_00>(12);
}

namespace {
// The comma expression calls the registration and then yields true, which lets a constant's
// initialiser do the work without an explicit call from elsewhere.
const bool gLeitoresS2210 = (RegistrarLeitoresS2210(), true);
}

}  // namespace staffdesk
