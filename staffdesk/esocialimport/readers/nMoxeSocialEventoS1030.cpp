/*
 * Reads one S-1030 job-position event into a record on the shared job list. CarregarNos decides
 * whether the event is an inclusion or alteration and stores the answer in FInclusaoOuAlteracao.
 * ValidarEvento and RegistrarAvisoValidacao both depend on that flag, so the nodes must be picked
 * before either is called. PreencherRegistro then builds the record from the stored nodes, and the
 * per-layout classes add only the version code it writes.
 */
#include "staffdesk/esocialimport/readers/nMoxeSocialEventoS1030.h"

#include <memory>

#include "platform/core/StrUtils.h"
#include "platform/ui/Aviso.h"
#include "staffdesk/esocialimport/engine/nMoxImportacaoESocialCargo.h"
#include "staffdesk/esocialimport/engine/nMoxImportacaoESocialHistoricoContr.h"
#include "staffdesk/esocialimport/readers/nMoxTextoDataHora.h"

namespace staffdesk {

TnMoxeSocialEventoS1030Leitor::TnMoxeSocialEventoS1030Leitor(pl::TnAviso* avisos, const std::string& nomeArquivo,
                                                             int sequencia, pl::TneSocialVersaoLeiaute versao,
                                                             const std::string& nrRecibo, int codigo)
    : TnMoxLeitoreSocialPadrao(avisos, nomeArquivo, sequencia, versao, nrRecibo, pl::TneSocialEvento::neS1030),
      FCodigo(codigo) {}

// The kind is the element under infoCargo, not a word of the file: a job
// named "Analista de inclusao" is still read from its own group.
void TnMoxeSocialEventoS1030Leitor::CarregarNos(const pl::TnXMLNode& evento) {
  const pl::TnXMLNode info = evento.ChildNode("infoCargo");
  pl::TnXMLNode grupo = info.ChildNode("inclusao");
  // An exclusion matches neither name, so grupo stays null and the flag below becomes false.
  if (grupo.IsNull()) grupo = info.ChildNode("alteracao");
  FInclusaoOuAlteracao = !grupo.IsNull();
  FIdeCargo = grupo.ChildNode("ideCargo");
  FDadosCargo = grupo.ChildNode("dadosCargo");
}

bool TnMoxeSocialEventoS1030Leitor::ValidarEvento() {
  // A download-driven import skips the employer check but still refuses an exclusion.
  if (FImportacaoAutomatizada) return FInclusaoOuAlteracao;
  return TnMoxLeitoreSocialPadrao::ValidarEvento() && FInclusaoOuAlteracao;
}

void TnMoxeSocialEventoS1030Leitor::RegistrarAvisoValidacao() {
  // With an accepted operation, only the employer check can have refused the file. A file that
  // fails on both counts gets the operation warning.
  if (FInclusaoOuAlteracao) return TnMoxLeitoreSocialPadrao::RegistrarAvisoValidacao();
  if (FAvisos)
    FAvisos->AddInformacao("Não foi possível carregar o XML: " + FNomeArquivo + " Evento: " + NomeEvento() +
                           ". XML diferente inclusão e alteração.");
}

void TnMoxeSocialEventoS1030Leitor::PreencherRegistro() {
  auto r = std::make_unique<TnMoxImportacaoESocialCargo>();
  // Raises when the employer belongs to no company. This matters most in a download-driven import,
  // where ValidarEvento has not checked the employer.
  r->CodigoEmpresa = CodigoEmpresaDoEmpregador();
  r->Diretorio = FDiretorio;
  r->NomeArquivo = FNomeArquivo;
  r->Evento = NomeEvento();
  // This is the reader's own code, not the constructor's version: the 2.5.00 reader chosen by code
  // 5 records 6.
  r->VersaoLeiaute = static_cast<pl::TneSocialVersaoLeiaute>(FCodigo);
  r->NomeCargo = MaiusculasSimples(FDadosCargo.Value("nmCargo"));
  r->CBOCargo = FDadosCargo.Value("codCBO");
  r->CodigoCargoXML = FIdeCargo.Value("codCargo");
  int codigo = 0;
  // Job codes may be free text: "15" gives 15, while "A-15" gives 0 and survives only in
  // CodigoCargoXML.
  r->CodigoCargo1030 = pl::TryStrToInt(r->CodigoCargoXML, codigo) ? codigo : 0;
  r->DataHoraProcessamento = DataHoraProcessamento();
  r->Avisos = FAvisos;
  r->SequenciaImportacao = FSequenciaImportacao;
  // Built before the record is moved into the list. Code "15" processed on 2024-03-05 at 10:20:30
  // gives "152024-03-05 10:20:30"; without a processing time the key is the code alone.
  const std::string chave = r->CodigoCargoXML + TextoDataHoraProcessamento(r->DataHoraProcessamento);
  nMoxSingletonListaCargo().Add(chave, std::move(r), FAvisos);
}

namespace {

template <class T>
void Registrar(int codigo) {
  RegistrarLeitoreSocial(pl::TneSocialEvento::neS1030, codigo,
                         [](pl::TnAviso* a, const std::string& n, int s, pl::TneSocialVersaoLeiaute v,
                            const std::string& r) { return std::make_unique<T>(a, n, s, v, r); });
}

}  // namespace

#define FOLHA_LEITOR_S1030(NOME, CODIGO)                                                                  \
  NOME::NOME(pl::TnAviso* a, const std::string& n, int s, pl::TneSocialVersaoLeiaute v, const std::string& r) \
      : TnMoxeSocialEventoS1030Leitor(a, n, s, v, r, CODIGO) {}
// Both 2.4 readers write 3 (2.4.00), whatever code chose them.
FOLHA_LEITOR_S1030(TnMoxeSocialEventoS1030_02_05_00_NT, 6)
FOLHA_LEITOR_S1030(TnMoxeSocialEventoS1030_02_04_02, 3)
FOLHA_LEITOR_S1030(TnMoxeSocialEventoS1030_02_04_01, 3)
#undef FOLHA_LEITOR_S1030

void RegistrarLeitoresS1030() {
  // Code 5 and code 6 share one reader. The simplified layout codes have no S-1030 reader here.
  Registrar<TnMoxeSocialEventoS1030_02_04_02>(4);
  Registrar<TnMoxeSocialEventoS1030_02_05_00_NT>(5);
  Registrar<TnMoxeSocialEventoS1030_02_05_00_NT>(6);
  Registrar<TnMoxeSocialEventoS1030_02_04_01>(10);
}

namespace {
// Forces the registration to run during static initialization, before main makes use of the
// readers.
const bool gLeitoresS1030 = (RegistrarLeitoresS1030(), true);
}

}  // namespace staffdesk
