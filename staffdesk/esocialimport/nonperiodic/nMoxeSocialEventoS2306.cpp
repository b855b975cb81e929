/*
 * Reads a contract change of a worker without employment bond from XML into a contract-history
 * record and adds it to the shared list. CarregarNos keeps the XML groups in members, and
 * PreencherRegistro then reads them, so the nodes must be loaded first. A thin class per layout
 * differs only in the code it hands to the common base, and that code decides which fields are
 * read. Registration ties layout codes to these classes when the program starts.
 */
#include "staffdesk/esocialimport/nonperiodic/nMoxeSocialEventoS2306.h"

#include <memory>

#include "staffdesk/esocialimport/engine/nMoxImportacaoESocialHistoricoContr.h"

namespace staffdesk {

using L = TnMoxLeitoreSocialPadrao;

TnMoxeSocialEventoS2306Leitor::TnMoxeSocialEventoS2306Leitor(pl::TnAviso* avisos, const std::string& nomeArquivo,
                                                             int sequencia, pl::TneSocialVersaoLeiaute versao,
                                                             const std::string& nrRecibo, int codigo)
    : TnMoxLeitoreSocialPadrao(avisos, nomeArquivo, sequencia, versao, nrRecibo, pl::TneSocialEvento::neS2306),
      FCodigo(codigo) {}

void TnMoxeSocialEventoS2306Leitor::CarregarNos(const pl::TnXMLNode& evento) {
  FIdeEveTrab = evento.ChildNode("ideEvento");
  FIdeTrabSemVinculo = evento.ChildNode("ideTrabSemVinculo");
  // Must be set before the next two nodes, which are looked up by path inside it.
  FInfoTSVAlteracao = evento.ChildNode("infoTSVAlteracao");
  FCargoFuncao = FInfoTSVAlteracao.Node("infoComplementares/cargoFuncao");
  FRemun = FInfoTSVAlteracao.Node("infoComplementares/remuneracao");
}

void TnMoxeSocialEventoS2306Leitor::PreencherRegistro() {
  auto r = std::make_unique<TnMoxImportacaoESocialHistoricoContr>();
  r->CodigoEmpresa = CodigoEmpresaDoEmpregador();
  r->Diretorio = FDiretorio;
  r->NomeArquivo = FNomeArquivo;
  r->Evento = NomeEvento();
  // Stores the reader's own code, not the version passed to the constructor; the two differ for
  // some layouts.
  r->VersaoLeiaute = static_cast<pl::TneSocialVersaoLeiaute>(FCodigo);
  r->NrRecibo = FNrRecibo;
  r->CPFTrab = FIdeTrabSemVinculo.Value("cpfTrab");
  if (Simplificado()) r->MatriculaESocial = FIdeTrabSemVinculo.Value("matricula");
  r->CategoriaEsocial = static_cast<int>(L::InteiroOpcional(FIdeTrabSemVinculo, "codCateg"));
  r->DataAlteracao = L::Data(FInfoTSVAlteracao, "dtAlteracao");
  // Codes from 7 up bring the position and function as names with CBO; 3 and 6 bring only their
  // codes. The fields of the other branch are left unassigned.
  if (Simplificado()) {
    r->NomeCargo = FCargoFuncao.Value("nmCargo");  // kept as written
    r->CodigoCBO = FCargoFuncao.Value("CBOCargo");
    r->NomeFuncao = FCargoFuncao.Value("nmFuncao");
    r->CBOFuncao = FCargoFuncao.Value("CBOFuncao");
  } else {
    r->CodigoCargo = FCargoFuncao.Value("codCargo");
    r->CodigoFuncao = FCargoFuncao.Value("codFuncao");
  }
  r->ValorSalario = L::Valor(FRemun, "vrSalFx");
  // Without undSalFixo the type becomes 1, and Inteiro is not called at all.
  r->TipoSalario = L::TemElemento(FRemun, "undSalFixo") ? static_cast<int>(L::Inteiro(FRemun, "undSalFixo")) : 1;
  r->DescricaoSalario = FRemun.Value("dscSalVar");
  r->TipoInscricao = static_cast<int>(L::InteiroOpcional(NoEmpregador(), "tpInsc"));
  // Receipt written inside ideEvento, kept apart from NrRecibo, which comes in through the
  // constructor.
  r->ReciboESocial = FIdeEveTrab.Value("nrRecibo");
  r->DataHoraProcessamento = DataHoraProcessamento();
  r->IdEvento = FEventoNo.Attribute("Id");
  r->Avisos = FAvisos;
  r->SequenciaImportacao = FSequenciaImportacao;
  const std::string chave = FNomeArquivo;
  // The move empties r, so any new field must be filled above this call.
  nMoxSingletonListaHistoricoContr().Add(chave, std::move(r), FAvisos);
}

namespace {

template <class T>
void Registrar(int codigo) {
  // The code is only the lookup key here; T's constructor supplies the one that reaches the
  // record.
  RegistrarLeitoreSocial(pl::TneSocialEvento::neS2306, codigo,
                         [](pl::TnAviso* a, const std::string& n, int s, pl::TneSocialVersaoLeiaute v,
                            const std::string& r) { return std::make_unique<T>(a, n, s, v, r); });
}

}  // namespace

#define FOLHA_LEITOR_S2306(NOME, CODIGO)                                                                  \
  NOME::NOME(pl::TnAviso* a, const std::string& n, int s, pl::TneSocialVersaoLeiaute v, const std::string& r) \
      : TnMoxeSocialEventoS2306Leitor(a, n, s, v, r, CODIGO) {}
FOLHA_LEITOR_S2306(TnMoxeSocialEventoS2306_01_03_00, 12)
FOLHA_LEITOR_S2306(TnMoxeSocialEventoS2306_01_02_00, 11)
FOLHA_LEITOR_S2306(TnMoxeSocialEventoS2306_01_01_NT, 9)
FOLHA_LEITOR_S2306(TnMoxeSocialEventoS2306_01_00_00_Simplificado, 7)
FOLHA_LEITOR_S2306(TnMoxeSocialEventoS2306_02_05_00_NT, 6)
// 2.4.02 records carry 3 (2.4.00), not the 4 that chose the reader.
FOLHA_LEITOR_S2306(TnMoxeSocialEventoS2306_02_04_02, 3)
#undef FOLHA_LEITOR_S2306

void RegistrarLeitoresS2306() {
  Registrar<TnMoxeSocialEventoS2306_02_04_02>(4);
  // Layouts 5 and 6 share this reader, so a file registered under 5 yields a record carrying 6.
  Registrar<TnMoxeSocialEventoS2306_02_05_00_NT>(5);
  Registrar<TnMoxeSocialEventoS2306_02_05_00_NT>(6);
  Registrar<TnMoxeSocialEventoS2306_01_00_00_Simplificado>(7);
  Registrar<TnMoxeSocialEventoS2306_01_01_NT>(9);
  Registrar<TnMoxeSocialEventoS2306_01_02_00>(11);
  Registrar<TnMoxeSocialEventoS2306_01_03_00>(12);
}

namespace {
// The comma expression runs the registration during static initialisation and keeps just true.
const bool gLeitoresS2306 = (RegistrarLeitoresS2306(), true);
}

}  // namespace staffdesk
