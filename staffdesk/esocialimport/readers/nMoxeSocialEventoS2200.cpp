/*
 * Reads one S-2200 admission event into a single admission record on the shared import list.
 * CarregarNos stores the nodes, whose paths depend on the layout. PreencherRegistro then fills the
 * record in steps: file and envelope data, the worker, the documents in older layouts, the
 * contract through LerVinculo, and the dependants. TnLeiauteS2200 steers each layout difference,
 * so the per-layout classes only supply its values. For older layouts LerVinculo also queries the
 * database to find the contract of a substituted worker.
 */
#include "staffdesk/esocialimport/readers/nMoxeSocialEventoS2200.h"

#include <memory>
#include <vector>

#include "platform/core/Exceptions.h"
#include "platform/core/ExternalVars.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/ui/Aviso.h"
#include "staffdesk/esocialimport/engine/nMoxImportacaoESocialAdmissao.h"
#include "staffdesk/esocialimport/engine/nMoxNaoPeriodicosUtil.h"
#include "staffdesk/esocialimport/engine/nMoxSingletonListaImportacao.h"
#include "staffdesk/esocialimport/readers/nMoxLeitorAdmissaoComum.h"

namespace staffdesk {

using L = TnMoxLeitoreSocialPadrao;

using namespace leituraadmissao;

namespace {

// Used only to limit the substituted-worker query to the company the user has active.
int EmpresaAtiva() { return Inteiro32(pl::PegarValorExternalVar("gCodigoEmpresaAtiva")); }

}  // namespace

TnMoxeSocialEventoS2200Leitor::TnMoxeSocialEventoS2200Leitor(pl::TnAviso* avisos, const std::string& nomeArquivo,
                                                             int sequencia, pl::TneSocialVersaoLeiaute versao,
                                                             const std::string& nrRecibo, TnLeiauteS2200 leiaute)
    : TnMoxLeitoreSocialPadrao(avisos, nomeArquivo, sequencia, versao, nrRecibo, pl::TneSocialEvento::neS2200),
      FLeiaute(leiaute) {}

void TnMoxeSocialEventoS2200Leitor::CarregarNos(const pl::TnXMLNode& evento) {
  FTrabalhador = evento.ChildNode("trabalhador");
  // The simplified layouts have no documents group to read; PreencherRegistro skips LerDocumentos
  // for them under the same flag.
  FDocumentos = FLeiaute.Simplificado ? pl::TnXMLNode() : FTrabalhador.ChildNode("documentos");
  FVinculo = evento.ChildNode("vinculo");
  FInfoCeletista = FVinculo.ChildNode("infoRegimeTrab").ChildNode("infoCeletista");
  FTrabTemporario = FInfoCeletista.ChildNode("trabTemporario");
  // The establishment sits directly under trabTemporario in the simplified layouts and inside
  // ideTomadorServ in the older ones. FIdeTrabSubstituido is set only for the older layouts, and
  // LerVinculo reads it only on their path.
  if (FLeiaute.Simplificado) {
    FIdeEstabVinc = FTrabTemporario.ChildNode("ideEstabVinc");
  } else {
    FIdeEstabVinc = FTrabTemporario.ChildNode("ideTomadorServ").ChildNode("ideEstabVinc");
    FIdeTrabSubstituido = FTrabTemporario.ChildNode("ideTrabSubstituido");
  }
  FInfoContrato = FVinculo.ChildNode("infoContrato");
  FRemuneracao = FInfoContrato.ChildNode("remuneracao");
  FDuracao = FInfoContrato.ChildNode("duracao");
  FLocalTrabGeral = FInfoContrato.ChildNode("localTrabalho").ChildNode("localTrabGeral");
  FHorContratual = FInfoContrato.ChildNode("horContratual");
}

// The place of work decides the establishment. If its inscription is blank, the establishment of
// the temporary-work group is used instead.
int TnMoxeSocialEventoS2200Leitor::CodigoEstabelecimento() const {
  std::string nr = FLocalTrabGeral.Value("nrInsc");
  int tipo = NumeroOu(FLocalTrabGeral, "tpInsc", 0);
  // Number and type are replaced together, so an inscription is not looked up under the type of
  // the other group.
  if (pl::Trim(nr).empty()) {
    nr = FIdeEstabVinc.Value("nrInsc");
    tipo = NumeroOu(FIdeEstabVinc, "tpInsc", 0);
  }
  return nMoxSingletonListaImportacao().CacheLeitura().GetCodigoEstabelecimento(nr, tipo);
}

// Takes the place of the base's default check when ValidarEvento runs, so the employer is answered
// by the same cache that CodigoEstabelecimento uses.
bool TnMoxeSocialEventoS2200Leitor::InscricaoEmpregadorValida(int tipoInscricao, const std::string& inscricao) const {
  return nMoxSingletonListaImportacao().CacheLeitura().InscricaoXMLValida(tipoInscricao, inscricao);
}

void TnMoxeSocialEventoS2200Leitor::PreencherRegistro() {
  auto r = std::make_unique<TnMoxImportacaoESocialAdmissao>();
  r->Diretorio = FDiretorio;
  r->NomeArquivo = FNomeArquivo;
  r->Evento = NomeEvento();
  // The S-1.0 reader keeps the record's own 7.
  if (FLeiaute.Codigo != 0) r->VersaoLeiaute = static_cast<pl::TneSocialVersaoLeiaute>(FLeiaute.Codigo);
  r->IdESocial = FEventoNo.Attribute("Id");
  // The workplace, not the employer, gives this code; the inscription type on the next line is the
  // employer's.
  r->CodigoEstab = CodigoEstabelecimento();
  r->TipoInscricao = Numero(NoEmpregador(), "tpInsc");
  r->ReciboESocial = FEventoRetorno->GetNumeroRecibo();
  // A bare event file has no processing time and is stored with 0.
  r->DataHoraProcessamento = pl::VarToDateTimeDef(DataHoraProcessamento(), 0);

  // The same group flags serve the worker and the dependants, so both are read by the rules of one
  // layout.
  const TnGruposTrabalhador grupos = Grupos();
  LerTrabalhador(FTrabalhador, grupos, *r);
  if (!FLeiaute.Simplificado) {
    r->PrimeiroEmprego = FTrabalhador.Value("indPriEmpr");
    LerDocumentos(FDocumentos, *r);
  }
  LerVinculo(*r);
  LerDependentes(FTrabalhador, grupos, *r);
  // Both are set to 1 for every admission, whatever the file says. Coming last, they replace
  // anything the steps above left in these fields.
  r->OptanteFGTS = 1;
  r->RecebeDecimoTerceiroSalario = 1;

  // The key is the event's own Id, so two files with the same event share one key, even if their
  // processing times differ.
  nMoxSingletonListaImportacao().Add(r->IdESocial, r, FAvisos);
}

// Translates the layout into the switches the shared worker and dependant readers take. Some are
// on only for older layouts and others only for simplified ones. With Simplificado(9, false),
// SexoDependente is on while Celular and DescricaoDependente are off.
TnGruposTrabalhador TnMoxeSocialEventoS2200Leitor::Grupos() const {
  TnGruposTrabalhador g;
  g.Simplificado = FLeiaute.Simplificado;
  g.ComplementoEndereco = g.MunicipioEndereco = g.Celular = !FLeiaute.Simplificado;
  g.ObservacaoDeficiencia = g.SexoDependente = FLeiaute.Simplificado;
  g.Cota = true;
  g.DescricaoDependente = FLeiaute.DescricaoDependente;
  return g;
}

// Fills the contract part of the record. The fields common to all layouts come first; the
// simplified layouts then return early, and the rest applies to the older ones.
void TnMoxeSocialEventoS2200Leitor::LerVinculo(TnMoxImportacaoESocialAdmissao& r) const {
  r.MatriculaESocial = FVinculo.Value("matricula");
  r.RegimeTrabalhista = Numero(FVinculo, "tpRegTrab");
  r.RegimePrevidenciario = Numero(FVinculo, "tpRegPrev");
  r.DataAdmissao = Dia(FInfoCeletista, "dtAdm");
  r.TipoAdmissao = NumeroOu(FInfoCeletista, "tpAdmissao", 0);
  r.IndicativoAdmissao = NumeroOu(FInfoCeletista, "indAdmissao", 0);
  r.CNPJSindicatoCategoriaProfissional = FInfoCeletista.Value("cnpjSindCategProf");
  // Without the element, MotivoContrato keeps the value the record was created with.
  if (Contem(FTrabTemporario, "<hipLeg>")) r.MotivoContrato = std::to_string(Numero(FTrabTemporario, "hipLeg"));
  r.JustificativaContratacao = FTrabTemporario.Value("justContr");
  r.CategoriaESocial = Numero(FInfoContrato, "codCateg");
  r.ValorSalario = L::Valor(FRemuneracao, "vrSalFx");
  r.DescricaoSalario = FRemuneracao.Value("dscSalVar");
  r.ClausulaAsseguraRescisao = FDuracao.Value("clauAssec");
  // An apprentice hired through an entity: the contracting employer's inscription.
  r.InscricaoContratanteAprendiz = FInfoCeletista.ChildNode("aprend").Value("nrInsc");

  if (FLeiaute.Simplificado) {
    r.RegimeJornada = NumeroOu(FInfoCeletista, "tpRegJor", 0);
    r.NomeCargo = FInfoContrato.Value("nmCargo");
    r.CBOCargo = FInfoContrato.Value("CBOCargo");
    // A missing salary unit counts as type 1 here, while the older layouts below read the unit
    // without a fallback.
    r.TipoSalario = Contem(FRemuneracao, "<undSalFixo>")
                        ? TnMoxNaoPeriodicosUtil::GetUnidadeSalarioFixo(Numero(FRemuneracao, "undSalFixo"))
                        : 1;
    r.TipoJornada = NumeroOu(FHorContratual, "tpJornada", 0);
    r.DescricaoTipoJornada = FHorContratual.Value("dscJorn");
    // Nothing below runs for a simplified layout: no observations, no job code, no substituted
    // worker.
    return;
  }

  const int regime = NumeroOu(FInfoCeletista, "tpRegJor", 0);
  // The older layouts have no separate working-day type, so it is derived from the regime: 1
  // becomes 4, and other values pass unchanged, such as 2 to 2. The simplified path keeps the
  // regime in RegimeJornada instead.
  r.TipoJornada = regime == 1 ? 4 : regime;
  if (Contem(FTrabTemporario, "<tpInclContr>"))
    r.TipoInclusaoContrato = std::to_string(Numero(FTrabTemporario, "tpInclContr"));
  // The numeric job code, which the S-1030 reader also stores under this name; 0 when the contract
  // names no job.
  r.CodigoCargo1030 = Contem(FInfoContrato, "<codCargo>") ? Inteiro32(FInfoContrato, "codCargo") : 0;
  r.CodigoFuncao = Inteiro32(FInfoContrato, "codFuncao");
  r.TipoSalario = TnMoxNaoPeriodicosUtil::GetUnidadeSalarioFixo(Numero(FRemuneracao, "undSalFixo"));
  r.DescricaoTipoJornada = FHorContratual.Value("dscTpJorn");
  r.CBOCargo = FEventoRetorno->GetCBOCargo();

  std::string obs;
  // While the text so far is blank it is replaced, so leading blank entries leave no empty lines:
  // "", "A", "B" gives "A" and "B" on two lines. A blank entry after the first text still adds a
  // line break.
  for (const pl::TnXMLNode& item : FInfoContrato.ChildNodes("observacoes")) {
    if (pl::Trim(obs).empty())
      obs = item.Value("observacao");
    else
      obs += "\r\n" + item.Value("observacao");
  }
  r.Observacao = obs;

  // The layouts name the substituted worker by CPF: the record wants the
  // contract, in the active company, of that person in force on the
  // admission date. None or several give 0 and a notice; a CPF is never a code.
  const std::string cpf = Digitos(FIdeTrabSubstituido.Value("cpfTrabSubst"));
  // With no CPF in the file there is neither a query nor a notice. The query strips dots and
  // dashes from the stored CPF because the parameter holds digits only. A contract that ends on
  // the admission date itself still counts as in force. DataAdmissao must already be filled, as it
  // is further up.
  if (!cpf.empty()) {
    auto ds = pl::ExecutarSQL(
        "SELECT C.CODIGOFUNCCONTR FROM FUNCCONTRATO C JOIN FUNCPESSOA P ON P.CODIGOFUNCPESSOA = C.CODIGOFUNCPESSOA "
        "WHERE C.CODIGOEMPRESA = :PEMPRESA AND REPLACE(REPLACE(COALESCE(P.CPFFUNC, ''), '.', ''), '-', '') = "
        "CAST(:PCPF AS VARCHAR(14)) AND C.DATAADM <= :PDATA AND (C.DATADEM IS NULL OR C.DATADEM >= :PDATA2)",
        pl::Variant(std::vector<pl::Variant>{EmpresaAtiva(), cpf, pl::Variant::FromDate(r.DataAdmissao),
                                             pl::Variant::FromDate(r.DataAdmissao)}));
    // Two rows are enough to know the match is not unique, so reading stops there. The variable
    // codigo then holds the second contract, which is why it is used only when achados is exactly
    // 1.
    int codigo = 0, achados = 0;
    for (; !ds->Eof() && achados < 2; ds->Next(), ++achados) codigo = ds->FieldByName("CODIGOFUNCCONTR")->AsInteger();
    if (achados == 1) {
      r.CodigoFuncContrSubstituido = codigo;
    } else if (FAvisos) {
      // The admission is still imported; only the link to the substituted contract is left out.
      FAvisos->AddInformacao("XML: " + FNomeArquivo + " Evento: " + NomeEvento() +
                             ". Não foi encontrado um único contrato em vigor do trabalhador substituído de CPF " +
                             cpf + "; o contrato substituído fica sem código.");
    }
  }
}

namespace {

// The braces fill TnLeiauteS2200 by position, so the order must follow its fields: code,
// simplified, dependant description.
TnLeiauteS2200 Antigo(int codigo) { return {codigo, false, false}; }
TnLeiauteS2200 Simplificado(int codigo, bool descricao) { return {codigo, true, descricao}; }

template <class T>
void Registrar(int codigo) {
  RegistrarLeitoreSocial(pl::TneSocialEvento::neS2200, codigo,
                         [](pl::TnAviso* a, const std::string& n, int s, pl::TneSocialVersaoLeiaute v,
                            const std::string& r) { return std::make_unique<T>(a, n, s, v, r); });
}

}  // namespace

#define FOLHA_LEITOR_S2200(NOME, LEIAUTE)                                                                 \
  NOME::NOME(pl::TnAviso* a, const std::string& n, int s, pl::TneSocialVersaoLeiaute v, const std::string& r) \
      : TnMoxeSocialEventoS2200Leitor(a, n, s, v, r, LEIAUTE) {}
// Here each 2.4 reader records a code of its own (3, 10 and 4), unlike the S-1010 and S-1030
// readers, which write 3 for both of theirs. The 0 passed for S-1.0 tells PreencherRegistro to
// leave the record's version alone.
FOLHA_LEITOR_S2200(TnMoxeSocialEventoS2200_02_04_00, Antigo(3))
FOLHA_LEITOR_S2200(TnMoxeSocialEventoS2200_02_04_01, Antigo(10))
FOLHA_LEITOR_S2200(TnMoxeSocialEventoS2200_02_04_02, Antigo(4))
FOLHA_LEITOR_S2200(TnMoxeSocialEventoS2200_02_05_00_NT, Antigo(6))
FOLHA_LEITOR_S2200(TnMoxeSocialEventoS2200_01_00_00_Simplificado, Simplificado(0, false))
FOLHA_LEITOR_S2200(TnMoxeSocialEventoS2200_01_01_00_Simplificado, Simplificado(9, false))
FOLHA_LEITOR_S2200(TnMoxeSocialEventoS2200_01_02_00, Simplificado(11, true))
FOLHA_LEITOR_S2200(TnMoxeSocialEventoS2200_01_03_00, Simplificado(12, true))
#undef FOLHA_LEITOR_S2200

void RegistrarLeitoresS2200() {
  // Code 3 has a reader for this event, while the S-1010 and S-1030 registrations start at 4.
  Registrar<TnMoxeSocialEventoS2200_02_04_00>(3);
  Registrar<TnMoxeSocialEventoS2200_02_04_02>(4);
  // Codes 5 and 6 lead to the same reader, which records 6 for both.
  Registrar<TnMoxeSocialEventoS2200_02_05_00_NT>(5);
  Registrar<TnMoxeSocialEventoS2200_02_05_00_NT>(6);
  Registrar<TnMoxeSocialEventoS2200_01_00_00_Simplificado>(7);
  Registrar<TnMoxeSocialEventoS2200_01_01_00_Simplificado>(9);
  Registrar<TnMoxeSocialEventoS2200_02_04_01>(10);
  Registrar<TnMoxeSocialEventoS2200_01_02_00>(11);
  Registrar<TnMoxeSocialEventoS2200_01_03_00>(12);
}

namespace {
// Runs the registration once during static initialization; the constant itself is read nowhere in
// this code.
const bool gLeitoresS2200 = (RegistrarLeitoresS2200(), true);
}

}  // namespace staffdesk
