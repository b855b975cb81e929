#include "staffdesk/esocialimport/readers/nMoxeSocialEventoS2206.h"

#include <charconv>
#include <memory>

#include "platform/core/StrUtils.h"
#include "staffdesk/esocialimport/engine/nMoxImportacaoESocialHistoricoContr.h"

namespace staffdesk {

using L = TnMoxLeitoreSocialPadrao;

double HorasSemanaisXML(std::string_view texto) {
  const std::string t = pl::Trim(std::string(texto));
  double v = 0;
  const char* fim = t.data() + t.size();
  const auto [p, erro] = std::from_chars(t.data(), fim, v, std::chars_format::fixed);
  return erro == std::errc() && p == fim && !t.empty() ? v : 0;
}

TnMoxeSocialEventoS2206Leitor::TnMoxeSocialEventoS2206Leitor(pl::TnAviso* avisos, const std::string& nomeArquivo,
                                                             int sequencia, pl::TneSocialVersaoLeiaute versao,
                                                             const std::string& nrRecibo, int codigo)
    : TnMoxLeitoreSocialPadrao(avisos, nomeArquivo, sequencia, versao, nrRecibo, pl::TneSocialEvento::neS2206),
      FCodigo(codigo) {}

void TnMoxeSocialEventoS2206Leitor::CarregarNos(const pl::TnXMLNode& evento) {
  FIdeEveTrab = evento.ChildNode("ideEvento");
  FIdeVinculo = evento.ChildNode("ideVinculo");
  FAltContratual = evento.ChildNode("altContratual");
  // The simplified layouts put the regime and the contract under "vinculo".
  const pl::TnXMLNode base = Simplificado() ? FAltContratual.ChildNode("vinculo") : FAltContratual;
  FInfoCeletista = base.Node("infoRegimeTrab/infoCeletista");
  FInfoContrato = base.ChildNode("infoContrato");
  FLocalTrabalho = FInfoContrato.ChildNode("localTrabalho");
  FRemuneracao = FInfoContrato.ChildNode("remuneracao");
  FHorContratual = FInfoContrato.ChildNode("horContratual");
}

void TnMoxeSocialEventoS2206Leitor::PreencherRegistro() {
  auto r = std::make_unique<TnMoxImportacaoESocialHistoricoContr>();
  r->CodigoEmpresa = CodigoEmpresaDoEmpregador();
  r->Diretorio = FDiretorio;
  r->NomeArquivo = FNomeArquivo;
  r->Evento = NomeEvento();
  r->VersaoLeiaute = static_cast<pl::TneSocialVersaoLeiaute>(FCodigo);
  r->NrRecibo = FNrRecibo;
  r->CPFTrab = FIdeVinculo.Value("cpfTrab");
  r->MatriculaESocial = FIdeVinculo.Value("matricula");
  if (FCodigo != 3) r->CategoriaEsocial = static_cast<int>(L::InteiroOpcional(FInfoContrato, "codCateg"));
  r->DataAlteracao = L::Data(FAltContratual, "dtAlteracao");
  r->DataEfeito = L::Data(FAltContratual, "dtEf");
  r->DescricaoAlteracao = FAltContratual.Value("dscAlt");
  r->CNPJSindicatoCategoriaProfissional = FInfoCeletista.Value("cnpjSindCategProf");
  r->TipoRegimeJornada = static_cast<int>(L::InteiroOpcional(FInfoCeletista, "tpRegJor"));
  if (Simplificado()) {
    r->NomeCargo = MaiusculasSimples(FInfoContrato.Value("nmCargo"));
    r->CodigoCBO = FInfoContrato.Value("CBOCargo");
    r->NomeFuncao = FInfoContrato.Value("nmFuncao");
    r->CBOFuncao = FInfoContrato.Value("CBOFuncao");
  } else {
    r->CodigoCargo = FInfoContrato.Value("codCargo");
    r->CodigoFuncao = FInfoContrato.Value("codFuncao");
  }
  r->ValorSalario = L::Valor(FRemuneracao, "vrSalFx");
  r->TipoSalario = static_cast<int>(L::InteiroOpcional(FRemuneracao, "undSalFixo"));
  r->DescricaoSalario = FRemuneracao.Value("dscSalVar");
  const pl::TnXMLNode geral = FLocalTrabalho.ChildNode("localTrabGeral");
  const std::string inscricao = geral.Value("nrInsc");
  if (!inscricao.empty()) {
    r->TipoInscricao = static_cast<int>(L::InteiroOpcional(geral, "tpInsc"));
    r->LocalTrabalho = inscricao;
  }
  r->TipoJornada = static_cast<int>(L::InteiroOpcional(FHorContratual, "tpJornada"));
  r->TempoParcial = static_cast<int>(L::InteiroOpcional(FHorContratual, "tmpParc"));
  // 2.x: the working time's whole markup, its children included.
  r->DescricaoTipoJornada = Simplificado() ? FHorContratual.Value("dscJorn")
                                           : (FHorContratual.IsNull() ? std::string() : FHorContratual.Xml());
  r->ReciboESocial = FIdeEveTrab.Value("nrRecibo");
  r->DataHoraProcessamento = DataHoraProcessamento();
  r->IdEvento = FEventoNo.Attribute("Id");
  r->Avisos = FAvisos;
  r->SequenciaImportacao = FSequenciaImportacao;
  r->QuantidadeHorasSem = HorasSemanaisXML(FHorContratual.Value("qtdHrsSem"));
  const std::string chave = FNomeArquivo;
  nMoxSingletonListaHistoricoContr().Add(chave, std::move(r), FAvisos);
}

namespace {

template <class T>
void Registrar(int codigo) {
  RegistrarLeitoreSocial(pl::TneSocialEvento::neS2206, codigo,
                         [](pl::TnAviso* a, const std::string& n, int s, pl::TneSocialVersaoLeiaute v,
                            const std::string& r) { return std::make_unique<T>(a, n, s, v, r); });
}

}  // namespace

#define FOLHA_LEITOR_S2206(NOME, CODIGO)                                                                  \
  NOME::NOME(pl::TnAviso* a, const std::string& n, int s, pl::TneSocialVersaoLeiaute v, const std::string& r) \
      : TnMoxeSocialEventoS2206Leitor(a, n, s, v, r, CODIGO) {}
FOLHA_LEITOR_S2206(TnMoxeSocialEventoS2206_01_03_00, 12)
FOLHA_LEITOR_S2206(TnMoxeSocialEventoS2206_01_02_00, 11)
FOLHA_LEITOR_S2206(TnMoxeSocialEventoS2206_01_01_NT, 9)
FOLHA_LEITOR_S2206(TnMoxeSocialEventoS2206_01_00_00_Simplificado, 7)
FOLHA_LEITOR_S2206(TnMoxeSocialEventoS2206_02_05_00_NT, 6)
// 2.4.02 records carry 3 (2.4.00), not the 4 that chose the reader.
FOLHA_LEITOR_S2206(TnMoxeSocialEventoS2206_02_04_02, 3)
#undef FOLHA_LEITOR_S2206

void RegistrarLeitoresS2206() {
  Registrar<TnMoxeSocialEventoS2206_02_04_02>(4);
  Registrar<TnMoxeSocialEventoS2206_02_05_00_NT>(5);
  Registrar<TnMoxeSocialEventoS2206_02_05_00_NT>(6);
  Registrar<TnMoxeSocialEventoS2206_01_00_00_Simplificado>(7);
  Registrar<TnMoxeSocialEventoS2206_01_01_NT>(9);
  Registrar<TnMoxeSocialEventoS2206_01_02_00>(11);
  Registrar<TnMoxeSocialEventoS2206_01_03_00>(12);
}

namespace {
const bool gLeitoresS2206 = (RegistrarLeitoresS2206(), true);
}

}  // namespace staffdesk
