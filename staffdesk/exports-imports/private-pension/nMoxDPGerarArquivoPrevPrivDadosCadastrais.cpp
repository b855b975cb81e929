/*
 * Writes a plan's registration data as fixed-width lines: a header 01, a 02 and a 03 line per
 * participant with complete histories, a 04 line per dependant still on record, and the totals in
 * 09. The constructor runs the queries, indexes their rows by contract and declares the record
 * tree; from then on the generator drives the work through the callbacks. The callbacks share one
 * cursor over the participants: the 02 step prepares the state that 03 and 04 read, and the cursor
 * moves on when the generator asks whether there is another 02.
 */
#include "staffdesk/exports-imports/private-pension/nMoxDPGerarArquivoPrevPrivDadosCadastrais.h"

#include <cmath>

#include "platform/core/DateUtils.h"
#include "platform/core/Format.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Params.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/files/GeneratorFile.h"
#include "platform/ui/Aviso.h"

namespace staffdesk {

using namespace prevpriv;

namespace {

// Text columns are left-justified and padded with blanks unless the caller passes another fill;
// the record number and the leading fillers pass '0' to be padded with zeros.
pl::TColuna* Txt(pl::TRecord* r, const char* nome, int largura, char fill = ' ') {
  return r->CreateFieldToString(nome, largura, fill, pl::taLeftJustify, true, false);
}
pl::TColuna* Num(pl::TRecord* r, const char* nome, int largura) {
  return r->CreateFieldToNumeric(nome, largura, 0, true, "");
}
// Dates take eight columns, so 5 March 2024 comes out as 05032024. The fill character is set to
// zero because this helper, unlike Txt, has no fill argument.
pl::TColuna* Dat(pl::TRecord* r, const char* nome) {
  auto* c = r->CreateFieldToDate(nome, "DDMMYYYY", 8, true);
  c->SetFillChar('0');
  return c;
}

// Zero means "no date" throughout this code, so the field is cleared instead of receiving day zero
// as if it were a real date.
void SetData(pl::TRecord* r, const char* nome, pl::TDateTime d) {
  if (d == 0)
    r->FieldByName(nome)->Clear();
  else
    r->FieldByName(nome)->SetAsDateTime(d);
}

}  // namespace

// Order matters here: the arguments are stored first because PrepararDados binds them to its
// queries, and the data is loaded before any record is declared, so an exception from a query
// leaves AGeneratorFile without records of this class. The callbacks registered by CriarRecord01
// capture this, so the object has to stay alive, at the same address, until the generation has
// ended.
TDadosCadastrais::TDadosCadastrais(pl::TGeneratorFile& AGeneratorFile, int ACodigoEmpresa, int ACodPlanoPrev,
                                   int APeriodoCalc, int ACodPat, pl::TDateTime ACompet, std::string AVersao,
                                   std::string ACategoria)
    : FGeneratorFile(AGeneratorFile) {
  FArgs.CodigoEmpresa = ACodigoEmpresa;
  FArgs.CodPlanoPrev = ACodPlanoPrev;
  FArgs.PeriodoCalc = APeriodoCalc;
  FArgs.CodPatroc = ACodPat;
  FArgs.Compet = ACompet;
  FArgs.Versao = std::move(AVersao);
  FArgs.Categoria = std::move(ACategoria);
  // Taken once, without the time of day, so the generation date handed to the header does not
  // change if the run passes midnight.
  FDataGeracao = std::floor(pl::Now());
  PrepararDados();
  CriarRecord01();
}

TDadosCadastrais::~TDadosCadastrais() = default;

// One row per participant of the plan, multiplied if a joined table matches more than once, for
// example two RESCISAO rows of type 1. CODIGOSIT is the highest code among the leaves open on the
// base date, so open leaves with codes 3 and 7 give 7, and no open leave gives 1. The order by
// contract is relied on when CarregarDadosRecord02 drops repeated contracts from its list of
// incomplete ones.
std::string TDadosCadastrais::GetSqlReg02() {
  return "SELECT C.CODIGOEMPRESA, C.CODIGOFUNCCONTR, P.NOMEFUNC, P.ESTADOCIVIL, P.SEXO, P.DATANASC, "
         "P.NACIONALIDADE, P.SIGLAESTADONASC, P.CPFFUNC, P.NUMERORG, P.SIGLAESTADORG, P.EMISSRG, "
         "OE.SIGLAORGAOEMISSOR AS ORGEMISRG, TL.DESCRTIPOLOGR AS LOGRADFUNC, P.ENDERECO AS ENDERFUNC, "
         "P.NUMEROENDER, P.COMPLENDER, P.BAIRRO AS BAIRROFUNC, P.SIGLAESTADO, P.CEP AS CEPFUNC, P.DDDFONE, "
         "P.NUMEROFONE, P.RAMALFONE, P.ENDERELETR, P.GRAUINSTR, P.PAISORIGEM, C.DATAADM, C.CODIGOBANCO, "
         "C.NUMEROAGENCIA, C.NUMEROCONTA, "
         "COALESCE((SELECT MAX(AF.CODIGOSIT) FROM AFASTAMENTO AF WHERE AF.CODIGOEMPRESA = C.CODIGOEMPRESA "
         "AND AF.CODIGOFUNCCONTR = C.CODIGOFUNCCONTR AND AF.DATAAFAST <= :pDataBase "
         "AND (AF.DATATERMINO IS NULL OR AF.DATATERMINO >= :pDataBase)), 1) AS CODIGOSIT, "
         "M.NOMEMUNIC, FP.CODIGOLOTADO, FP.MATRICULA, FP.TVPADMIN, C.MODOPGTO, "
         "FP.CODIGOORGAOPAG, R.CODIGOCAUSA, R.DATARESC, FP.MATRICULAPATROC "
         "FROM FUNCCONTRATO C "
         "JOIN FUNCPESSOA P ON P.CODIGOFUNCPESSOA = C.CODIGOFUNCPESSOA "
         "JOIN CFGPREVPRIVADA CP ON CP.CODIGOEMPRESA = C.CODIGOEMPRESA AND CP.CODIGOPREVPRIVADA = :pCodigoPrevPrivada "
         "JOIN FUNCPREVPRIVADA FP ON FP.CODIGOEMPRESA = C.CODIGOEMPRESA AND FP.CODIGOFUNCCONTR = C.CODIGOFUNCCONTR "
         "AND FP.CODIGOPREVPRIVADA = CP.CODIGOPREVPRIVADA "
         "LEFT JOIN MUNICIPIO M ON M.CODIGOMUNIC = P.CODIGOMUNIC "
         "LEFT JOIN RESCISAO R ON R.CODIGOEMPRESA = C.CODIGOEMPRESA AND R.CODIGOFUNCCONTR = C.CODIGOFUNCCONTR "
         "AND R.TIPORESCISAO = 1 "
         "LEFT JOIN TIPOLOGRADOURO TL ON TL.CODIGOTIPOLOGR = P.CODIGOTIPOLOGR "
         "LEFT JOIN ORGAOEMISSOR OE ON OE.CODIGOORGAOEMISSOR = P.CODIGOORGAOEMISSORRG "
         "WHERE C.CODIGOEMPRESA = :pCodigoEmpresa "
         "ORDER BY C.CODIGOEMPRESA, C.CODIGOFUNCCONTR";
}

// The company's rows of the three histories up to the base date, by
// contract and date: the latest of each goes into the participant's lines,
// a history without any leaves the participant out.
std::string TDadosCadastrais::GetSqlSindicatos() {
  // S.CODIGOSIND comes back null when the history row points to a code with no SINDICATO row. The
  // loader tests this column, not FS.CODIGOSIND, to know whether the union exists.
  return "SELECT FS.CODIGOFUNCCONTR, FS.DATAINICIAL, FS.CODIGOSIND, S.CODIGOSIND AS SINDICATO, "
         "S.NOMESIND AS SIGLASIND "
         "FROM FUNCSINDICATO FS LEFT JOIN SINDICATO S ON S.CODIGOSIND = FS.CODIGOSIND "
         "WHERE FS.CODIGOEMPRESA = :pCodigoEmpresa AND FS.DATAINICIAL <= :pDataBase "
         "ORDER BY FS.CODIGOFUNCCONTR, FS.DATAINICIAL";
}

std::string TDadosCadastrais::GetSqlDetalhes() {
  // Each part is coalesced separately because a single null would turn the whole sum null.
  // Percentages and an amount are added together since the total is used just to see whether it is
  // above zero.
  return "SELECT D.CODIGOFUNCCONTR, D.DATA, "
         "(COALESCE(D.PERCENTUALREG, 0) + COALESCE(D.PERCENTUALESP, 0) + COALESCE(D.PERCENTUALFAC, 0) + "
         "COALESCE(D.VALOREXTRA, 0)) AS SOMAPLANO "
         "FROM FUNCPREVPRIVADADET D WHERE D.CODIGOEMPRESA = :pCodigoEmpresa AND D.DATA <= :pDataBase "
         "ORDER BY D.CODIGOFUNCCONTR, D.DATA";
}

std::string TDadosCadastrais::GetSqlAdicionais() {
  // PERCINSALUB of the latest row decides the S or N of INDATIVIDADE in record 03; the percentage
  // itself is not written.
  return "SELECT FA.CODIGOFUNCCONTR, FA.DATAINICIAL, FA.PERCINSALUB "
         "FROM FUNCADICIONAL FA WHERE FA.CODIGOEMPRESA = :pCodigoEmpresa AND FA.DATAINICIAL <= :pDataBase "
         "ORDER BY FA.CODIGOFUNCCONTR, FA.DATAINICIAL";
}

std::string TDadosCadastrais::GetSqlDadosDep() {
  // The alimony data is joined by taking the dependant's code as the beneficiary's code, and
  // CODIGOBENEF becomes 0 when there is no match, which record 04 reads as "no alimony". DATABAIXA
  // is returned and not filtered here, because NomePaiMae searches the written-off rows too;
  // ProximoDependente is what leaves them out of the 04 lines.
  return "SELECT D.CODIGOEMPRESA, D.CODIGOFUNCCONTR, D.CODIGODEPEND, D.PARENTESCO, D.NOMEDEPEND, D.ESTADOCIVIL, "
         "D.SEXO, D.DATANASC, D.GRAUINSTR, D.CPFDEPEND, D.FORMACONTROLEIR, D.IDADELIMIR AS IDADELIMITEIR, "
         "PJ.CODIGOBANCO, PJ.NUMEROAGENCIA, PJ.NUMEROCONTA, PJ.DIGITOCONTA, COALESCE(PJ.CODIGOBENEF, 0) AS CODIGOBENEF, "
         "TL.DESCRTIPOLOGR AS LOGRADBENEF, PJ.ENDERECO AS ENDERBENEF, PJ.NUMEROENDER, PJ.COMPLENDER, "
         "PJ.BAIRRO AS BAIRROBENEF, PJ.SIGLAESTADO, PJ.CODIGOMUNIC, PJ.CEP AS CEPBENEF, PJ.DDDFONE, M.NOMEMUNIC, "
         "PJ.NUMEROFONE, D.DATABAIXA "
         "FROM DEPENDENTE D "
         "LEFT JOIN PENSAOJUD PJ ON PJ.CODIGOEMPRESA = D.CODIGOEMPRESA AND PJ.CODIGOFUNCCONTR = D.CODIGOFUNCCONTR "
         "AND PJ.CODIGOBENEF = D.CODIGODEPEND "
         "LEFT JOIN MUNICIPIO M ON M.CODIGOMUNIC = PJ.CODIGOMUNIC "
         "LEFT JOIN TIPOLOGRADOURO TL ON TL.CODIGOTIPOLOGR = PJ.CODIGOTIPOLOGR "
         "WHERE D.CODIGOEMPRESA = :pCodigoEmpresa "
         "ORDER BY D.CODIGOEMPRESA, D.CODIGOFUNCCONTR, D.CODIGODEPEND";
}

std::string TDadosCadastrais::GetSqlAfastamento() {
  // The conditions have to stay the same as those of the CODIGOSIT subquery in GetSqlReg02. Record
  // 03 looks up the leave by contract and by the code chosen there, and finds its dates because
  // both statements are bound to the same month end.
  return "SELECT A.CODIGOEMPRESA, A.CODIGOFUNCCONTR, A.DATAAFAST, A.DATATERMINO, A.CODIGOSIT "
         "FROM AFASTAMENTO A WHERE A.CODIGOEMPRESA = :pCodigoEmpresa AND A.DATAAFAST <= :pDataAtual "
         "AND (A.DATATERMINO IS NULL OR A.DATATERMINO >= :pDataAtual) "
         "ORDER BY A.CODIGOEMPRESA, A.CODIGOFUNCCONTR, A.CODIGOSIT";
}

std::string TDadosCadastrais::GetSqlCargo() {
  // The subquery keeps the row with the greatest DATAINICIAL of each contract. A contract without
  // a position, or whose position code is missing from CARGO, returns no row and is later treated
  // as having no position.
  return "SELECT FC.DATAINICIAL, FC.CODIGOEMPRESA, FC.CODIGOFUNCCONTR, CA.CBO, CA.DESCRCARGO, CA.CODIGOCARGO "
         "FROM FUNCCARGO FC JOIN CARGO CA ON CA.CODIGOCARGO = FC.CODIGOCARGO "
         "WHERE FC.CODIGOEMPRESA = :pCodigoEmpresa AND FC.DATAINICIAL = (SELECT MAX(X.DATAINICIAL) FROM FUNCCARGO X "
         "WHERE X.CODIGOEMPRESA = FC.CODIGOEMPRESA AND X.CODIGOFUNCCONTR = FC.CODIGOFUNCCONTR) "
         "ORDER BY FC.CODIGOFUNCCONTR";
}

void TDadosCadastrais::PrepararDados() { CarregarDadosRecord02(); }

void TDadosCadastrais::CarregarDadosRecord02() {
  // The base date of the whole file. The time of day is cut off so that comparisons are between
  // whole days: any Compet in March 2024 gives 31/03/2024.
  FFimMes = std::floor(pl::EndOfTheMonth(FArgs.Compet));
  {
    pl::TParams p;
    p.Add("pDataBase", pl::ftDate).SetAsDate(FFimMes);
    p.Add("pCodigoEmpresa", pl::ftInteger).SetAsInteger(FArgs.CodigoEmpresa);
    p.Add("pCodigoPrevPrivada", pl::ftInteger).SetAsInteger(FArgs.CodPlanoPrev);
    cdsDadosReg02 = pl::ExecutarSQL(GetSqlReg02(), p);
    // Read in date order: the last row of a contract is its latest.
    auto sind = pl::ExecutarSQL(GetSqlSindicatos(), p);
    for (sind->First(); !sind->Eof(); sind->Next()) {
      // The three loops share one map entry per contract, created by whichever history mentions
      // the contract first. A contract found in none of them has no entry at all, which is why
      // Historicos can return null.
      THistoricos& h = FHistoricos[Inteiro(sind->FieldByName("CODIGOFUNCCONTR"))];
      const bool existe = !sind->FieldByName("SINDICATO")->IsNull();
      // TemSind stays true once any row of the contract has matched a union, and it is what the
      // list of incomplete participants looks at. UltimoSindExiste is overwritten on each row and
      // so ends up describing the latest one, which is what PularIncompletos tests.
      h.TemSind = h.TemSind || existe;
      h.UltimoSindExiste = existe;
      h.CodigoSind = Inteiro(sind->FieldByName("CODIGOSIND"));
      h.SiglaSind = Texto(sind->FieldByName("SIGLASIND"));
    }
    auto det = pl::ExecutarSQL(GetSqlDetalhes(), p);
    // Overwriting on each row leaves the latest values, as with the unions. This works because the
    // query sorts by date within the contract; without that order an older sum could decide
    // INDPARTICIPANTE.
    for (det->First(); !det->Eof(); det->Next()) {
      THistoricos& h = FHistoricos[Inteiro(det->FieldByName("CODIGOFUNCCONTR"))];
      h.TemDet = true;
      h.SomaPlano = det->FieldByName("SOMAPLANO")->AsFloat();
    }
    auto adic = pl::ExecutarSQL(GetSqlAdicionais(), p);
    for (adic->First(); !adic->Eof(); adic->Next()) {
      THistoricos& h = FHistoricos[Inteiro(adic->FieldByName("CODIGOFUNCCONTR"))];
      h.TemAdic = true;
      h.PercInsalub = adic->FieldByName("PERCINSALUB")->AsFloat();
    }
    // The plan's participants lacking a whole history, once each.
    int anterior = 0;
    for (cdsDadosReg02->First(); !cdsDadosReg02->Eof(); cdsDadosReg02->Next()) {
      const int contrato = Inteiro(cdsDadosReg02->FieldByName("CODIGOFUNCCONTR"));
      // Repeated rows of a contract are adjacent, so comparing with the previous one is enough.
      // The RecNo test lets the first row through even if its contract code is 0, the starting
      // value of anterior.
      if (contrato == anterior && cdsDadosReg02->RecNo() > 1) continue;
      anterior = contrato;
      const THistoricos* h = Historicos(contrato);
      std::string falta;
      // Joins the missing items with commas: a contract lacking the last two gives "dados
      // adicionais, histórico de sindicato".
      auto juntar = [&falta](const char* t) { falta += (falta.empty() ? "" : ", ") + std::string(t); };
      if (h == nullptr || !h->TemDet) juntar("detalhe da previdência privada");
      if (h == nullptr || !h->TemAdic) juntar("dados adicionais");
      if (h == nullptr || !h->TemSind) juntar("histórico de sindicato");
      if (falta.empty()) continue;
      FIncompletos.push_back({Inteiro(cdsDadosReg02->FieldByName("CODIGOEMPRESA")), contrato,
                              Texto(cdsDadosReg02->FieldByName("NOMEFUNC")), falta});
    }
  }
  pl::TParams pe;
  pe.Add("pCodigoEmpresa", pl::ftInteger).SetAsInteger(FArgs.CodigoEmpresa);
  cdsDadosDependente = pl::ExecutarSQL(GetSqlDadosDep(), pe);
  // The maps hold record numbers, not copies of the rows. Users go back to a row with SetRecNo, so
  // these datasets must not be re-sorted, filtered or reloaded after this point. Within a contract
  // the list follows the order of CODIGODEPEND, which becomes the order of the 04 lines.
  for (cdsDadosDependente->First(); !cdsDadosDependente->Eof(); cdsDadosDependente->Next())
    FDepPorContrato[Inteiro(cdsDadosDependente->FieldByName("CODIGOFUNCCONTR"))].push_back(cdsDadosDependente->RecNo());
  cdsCargo = pl::ExecutarSQL(GetSqlCargo(), pe);
  for (cdsCargo->First(); !cdsCargo->Eof(); cdsCargo->Next())
    FCargoPorContrato[Inteiro(cdsCargo->FieldByName("CODIGOFUNCCONTR"))] = cdsCargo->RecNo();

  pl::TParams pa;
  pa.Add("pCodigoEmpresa", pl::ftInteger).SetAsInteger(FArgs.CodigoEmpresa);
  pa.Add("pDataAtual", pl::ftDate).SetAsDate(FFimMes);
  cdsAFastamento = pl::ExecutarSQL(GetSqlAfastamento(), pa);
  // emplace keeps the first entry for a key, so if a contract has two open leaves with the same
  // code, the one the query returned first supplies the dates.
  for (cdsAFastamento->First(); !cdsAFastamento->Eof(); cdsAFastamento->Next())
    FAfastPorContrato.emplace(std::make_pair(Inteiro(cdsAFastamento->FieldByName("CODIGOFUNCCONTR")),
                                             Inteiro(cdsAFastamento->FieldByName("CODIGOSIT"))),
                              cdsAFastamento->RecNo());
  // The loop above left the cursor at the end. It has to stand on the first complete participant
  // before the generation starts, because ProcessarRecord02 writes the current row and the advance
  // comes afterwards, in MoreDataRegRecord02.
  cdsDadosReg02->First();
  PularIncompletos();
}

const TDadosCadastrais::THistoricos* TDadosCadastrais::Historicos(int contrato) const {
  auto it = FHistoricos.find(contrato);
  return it == FHistoricos.end() ? nullptr : &it->second;
}

// Dereferences without a null test, so it may be called just while the cursor stands on a row
// accepted by PularIncompletos. At the end of the dataset or on a skipped row there may be no
// entry; the record callbacks test Eof before they get here.
const TDadosCadastrais::THistoricos& TDadosCadastrais::HistoricosAtuais() const {
  return *Historicos(Inteiro(cdsDadosReg02->FieldByName("CODIGOFUNCCONTR")));
}

// Stays where it is if the current row is already complete, so a caller wanting the next
// participant must call Next first. When no complete row remains, the cursor ends at Eof, which
// the callbacks read as the end of the participants.
void TDadosCadastrais::PularIncompletos() {
  for (; !cdsDadosReg02->Eof(); cdsDadosReg02->Next()) {
    const THistoricos* h = Historicos(Inteiro(cdsDadosReg02->FieldByName("CODIGOFUNCCONTR")));
    if (h != nullptr && h->TemDet && h->TemAdic && h->UltimoSindExiste) return;
  }
}

// Works from the list built in the constructor, so it does not depend on the generation having
// run. With an empty list not even the title is added. A line reads like "Empresa: 1 - Contrato:
// 25 - (name) - sem dados adicionais até 31/03/2024".
void TDadosCadastrais::Avisar(pl::TnAviso& aviso) const {
  if (FIncompletos.empty()) return;
  aviso.AddTituloMensagem("Participantes do plano fora do arquivo de dados cadastrais (cadastro incompleto):",
                          pl::ntMsgAviso);
  for (const auto& c : FIncompletos)
    aviso.AddAviso("Empresa: " + std::to_string(c.Empresa) + " - Contrato: " + std::to_string(c.Contrato) + " - " +
                       c.Nome + " - sem " + c.Falta + " até " + pl::FormatDateTime("dd/mm/yyyy", FFimMes),
                   c.Empresa, c.Contrato);
}

// ---------------------------------------------------------------- records

void TDadosCadastrais::CriarRecord01() {
  // Record 01 is the root of the tree: 02 and 09 are its children, and 03 and 04 are children of
  // 02, so they repeat for each participant.
  pl::TRecord* r = FGeneratorFile.GetRecords().CreateRecord("01");
  DeclararRecord01(r, 545);
  r->SetOnProcess([this](pl::TFilerFile*, pl::TRecord* rec, bool& skip) { ProcessarRecord01(rec, skip); });
  r->SetOnMoreData([](pl::TFilerFile*, pl::TRecord*, bool& more) { more = false; });
  CriarRecord02(r);
  // Declared after 02 because the totals are counted while the 02, 03 and 04 lines are processed
  // and are complete only when the last participant is done.
  CriarRecord09(r);
}

// The widths add up to 600 columns, as they do in records 03, 04 and 09. The final filler takes up
// the difference, here 503 columns of data plus 97, so widening a column means narrowing FILLERFIM
// by the same amount.
void TDadosCadastrais::CriarRecord02(pl::TRecord* pai) {
  pl::TRecord* r = pai->GetRecords().CreateRecord("02");
  r->SetName("02");
  Txt(r, "REG", 2, '0');
  Txt(r, "FILLERINICIO", 6, '0');
  Num(r, "ORGAOPGTO", 4);
  Num(r, "ORGAOLOTACAO", 4);
  Num(r, "MATRICULAPATROC", 10);
  Num(r, "MATRICULAPETROS", 10);
  Txt(r, "NOMEEMPREGADO", 60);
  Num(r, "ESTADOCIVIL", 1);
  Txt(r, "SEXO", 1);
  Dat(r, "DATANASCIMENTO");
  Num(r, "NACIONALIDADE", 3);
  Txt(r, "NATURALIDADE", 2);
  Num(r, "CPF", 11);
  Txt(r, "IDENTIDADE", 12);
  Txt(r, "EMISSORIDENTIDADE", 10);
  Txt(r, "UFIDENTIDADE", 2);
  Dat(r, "DATAIDENTIDADE");
  Txt(r, "NOMEPAI", 50);
  Txt(r, "NOMEMAE", 50);
  Txt(r, "TIPOLOGRADOURO", 10);
  Txt(r, "NOMELOGRADOURO", 50);
  Num(r, "NUMEROLOGRADOURO", 7);
  Txt(r, "COMPLEMENTO", 30);
  Txt(r, "BAIRRO", 30);
  Txt(r, "CIDADE", 30);
  Txt(r, "UF", 2);
  Num(r, "PAIS", 3);
  Txt(r, "CEP", 8);
  Num(r, "DDI", 5);
  Num(r, "DDD", 5);
  Txt(r, "TELEFONE", 10);
  Num(r, "RAMAL", 5);
  Txt(r, "EMAIL", 40);
  Num(r, "ESCOLARIDADE", 2);
  Txt(r, "FILLER", 5);
  Num(r, "INDPARTICIPANTE", 1);
  Num(r, "PROFISSAO", 6);
  Txt(r, "FILLERFIM", 97);
  r->SetOnProcess([this](pl::TFilerFile*, pl::TRecord* rec, bool& skip) { ProcessarRecord02(rec, skip); });
  r->SetOnMoreData([this](pl::TFilerFile*, pl::TRecord*, bool& more) { MoreDataRegRecord02(more); });
  CriarRecord03(r);
  CriarRecord04(r);
}

// The first six columns, 36 positions in all, repeat those of record 02 and identify the
// participant; 04 starts the same way. The filler of 434 completes the 166 positions of data to
// 600.
void TDadosCadastrais::CriarRecord03(pl::TRecord* pai) {
  pl::TRecord* r = pai->GetRecords().CreateRecord("03");
  r->SetName("03");
  Txt(r, "REG", 2, '0');
  Txt(r, "FILLERINICIO", 6, '0');
  Num(r, "ORGAOPGTO", 4);
  Num(r, "ORGAOLOTACAO", 4);
  Num(r, "MATRICULAPATROC", 10);
  Num(r, "MATRICULAPETROS", 10);
  Dat(r, "DATAADMISSAO");
  Num(r, "TVPADMISSAO", 3);
  Dat(r, "DATADESLIGAMENTO");
  Num(r, "CODIGODESLIGAMENTO", 2);
  Num(r, "FORMAPGTO", 1);
  Num(r, "BANCO", 4);
  Num(r, "AGENCIA", 6);
  Num(r, "CONTA", 11);
  Num(r, "SITPATROCINADORA", 2);
  Dat(r, "DATAINICIO");
  Dat(r, "DATAFIM");
  Txt(r, "CARGO", 10);
  Txt(r, "FUNCAO", 10);
  Txt(r, "INDATIVIDADE", 1);
  Num(r, "CODIGOSINDICATO", 3);
  Txt(r, "SIGLASINDICATO", 30);
  Txt(r, "ORGAOMENOR", 15);
  Txt(r, "FILLERFIM", 434);
  r->SetOnProcess([this](pl::TFilerFile*, pl::TRecord* rec, bool& skip) { ProcessarRecord03(rec, skip); });
  // One 03 line per participant; the answer is fixed because the advance to the next one belongs
  // to record 02.
  r->SetOnMoreData([](pl::TFilerFile*, pl::TRecord*, bool& more) { more = false; });
}

// The data takes 322 positions and the filler 278, again 600. Some columns are narrower than their
// namesakes in record 02: COMPLEMENTO has 15 positions instead of 30, BAIRRO 20 instead of 30 and
// CIDADE 25 instead of 30.
void TDadosCadastrais::CriarRecord04(pl::TRecord* pai) {
  pl::TRecord* r = pai->GetRecords().CreateRecord("04");
  r->SetName("04");
  Txt(r, "REG", 2, '0');
  Txt(r, "FILLERINICIO", 6, '0');
  Num(r, "ORGAOPGTO", 4);
  Num(r, "ORGAOLOTACAO", 4);
  Num(r, "MATRICULAPATROC", 10);
  Num(r, "MATRICULAPETROS", 10);
  Num(r, "NUMEROSEQ", 2);
  Num(r, "TIPODEPENDENCIA", 2);
  Txt(r, "INDICADORIR", 1);
  Txt(r, "INDICADORPJ", 1);
  Txt(r, "NOMEDEPENDENTE", 60);
  Num(r, "ESTADOCIVIL", 1);
  Txt(r, "SEXO", 1);
  Dat(r, "DATANASCIMENTO");
  Num(r, "CPF", 11);
  Num(r, "ESCOLARIDADE", 2);
  Txt(r, "INVALIDEZ", 1);
  Dat(r, "DATAINICIO");
  Dat(r, "DATAFIM");
  Num(r, "BANCO", 4);
  Txt(r, "AGENCIA", 10);
  Txt(r, "CONTA", 11);
  Txt(r, "TIPOLOGRADOURO", 10);
  Txt(r, "NOMELOGRADOURO", 50);
  Num(r, "NUMEROLOGRADOURO", 5);
  Txt(r, "COMPLEMENTO", 15);
  Txt(r, "BAIRRO", 20);
  Txt(r, "CIDADE", 25);
  Txt(r, "UF", 2);
  Txt(r, "CEP", 8);
  Num(r, "DDI", 5);
  Num(r, "DDD", 5);
  Num(r, "TELEFONE", 10);
  Txt(r, "FILLER", 278);
  r->SetOnProcess([this](pl::TFilerFile*, pl::TRecord* rec, bool& skip) { ProcessarRecord04(rec, skip); });
  r->SetOnMoreData([this](pl::TFilerFile*, pl::TRecord*, bool& more) { MoreDataRegRecord04(more); });
}

// Two positions, 36 of filler and three totals of six make 56, and FILLERFINAL adds 544 to reach
// 600.
void TDadosCadastrais::CriarRecord09(pl::TRecord* pai) {
  pl::TRecord* r = pai->GetRecords().CreateRecord("09");
  r->SetName("09");
  Txt(r, "REG", 2, '0');
  Txt(r, "FILLERINICIAL", 36, '0');
  Num(r, "TOTALREG2", 6);
  Num(r, "TOTALREG3", 6);
  Num(r, "TOTALREG4", 6);
  Txt(r, "FILLERFINAL", 544);
  r->SetOnProcess([this](pl::TFilerFile*, pl::TRecord* rec, bool& skip) { ProcessarRecord09(rec, skip); });
  r->SetOnMoreData([](pl::TFilerFile*, pl::TRecord*, bool& more) { more = false; });
}

void TDadosCadastrais::ProcessarRecord01(pl::TRecord* r, bool&) { PreencherRecord01(r, FArgs, FDataGeracao); }

std::string TDadosCadastrais::Quem() const {
  return "participante " + std::to_string(Inteiro(cdsDadosReg02->FieldByName("CODIGOFUNCCONTR"))) + " - " +
         Texto(cdsDadosReg02->FieldByName("NOMEFUNC"));
}

// The fallback to the contract code depends on null, not on zero: with contract 125, a null field
// gives 125 while a stored 0 is not replaced. Records 02, 03 and 04 all take the number from here,
// so their lines carry the same one.
int TDadosCadastrais::MatriculaPatroc() const {
  const pl::TField* f = cdsDadosReg02->FieldByName("MATRICULAPATROC");
  return f->IsNull() ? Inteiro(cdsDadosReg02->FieldByName("CODIGOFUNCCONTR")) : Inteiro(f);
}

// Looks for the parent among the contract's dependants: kinship 3, with sex 1 for the father and 2
// for the mother. If several match, the last one wins; if none does, the name is empty. It moves
// the cursor of cdsDadosDependente, which does no harm because ProximoDependente positions it
// again before a 04 line reads it.
std::string TDadosCadastrais::NomePaiMae(int contrato, int sexo) const {
  std::string nome;
  auto it = FDepPorContrato.find(contrato);
  if (it == FDepPorContrato.end()) return nome;
  for (int rec : it->second) {
    cdsDadosDependente->SetRecNo(rec);
    if (Inteiro(cdsDadosDependente->FieldByName("SEXO")) == sexo &&
        Inteiro(cdsDadosDependente->FieldByName("PARENTESCO")) == 3)
      nome = Texto(cdsDadosDependente->FieldByName("NOMEDEPEND"));
  }
  return nome;
}

// Besides returning the occupation code, it leaves the position's record number in FCargoAtual for
// record 03. Zero there means no position, which cannot clash with a real row because record
// numbers start at 1. A CBO that does not convert to a number gives 0.
int TDadosCadastrais::RetornaProfissao(int contrato) {
  auto it = FCargoPorContrato.find(contrato);
  FCargoAtual = it == FCargoPorContrato.end() ? 0 : it->second;
  if (FCargoAtual == 0) return 0;
  cdsCargo->SetRecNo(FCargoAtual);
  return pl::StrToIntDef(pl::LimparStrToInteger(Texto(cdsCargo->FieldByName("CBO"))), 0);
}

// Writes the current participant and prepares the state for its 03 and 04 lines, so it has to run
// before them. The Eof test covers a plan in which no participant has complete histories.
void TDadosCadastrais::ProcessarRecord02(pl::TRecord* r, bool& skip) {
  auto& ds = *cdsDadosReg02;
  if (ds.Eof()) {
    skip = true;
    return;
  }
  auto F = [&ds](const char* n) { return ds.FieldByName(n); };
  const int contrato = Inteiro(F("CODIGOFUNCCONTR"));
  r->FieldByName("REG")->SetAsString("02");
  r->FieldByName("FILLERINICIO")->SetAsString("000000");
  r->FieldByName("ORGAOPGTO")->SetAsInteger(Inteiro(F("CODIGOORGAOPAG")));
  r->FieldByName("ORGAOLOTACAO")->SetAsInteger(Inteiro(F("CODIGOLOTADO")));
  r->FieldByName("MATRICULAPATROC")->SetAsInteger(MatriculaPatroc());
  r->FieldByName("MATRICULAPETROS")->SetAsString(Texto(F("MATRICULA")));
  r->FieldByName("NOMEEMPREGADO")->SetAsString(Texto(F("NOMEFUNC")));
  r->FieldByName("ESTADOCIVIL")->SetAsInteger(EstadoCivil(Inteiro(F("ESTADOCIVIL"))));
  r->FieldByName("SEXO")->SetAsString(RetornaSexo(Inteiro(F("SEXO"))));
  SetData(r, "DATANASCIMENTO", Data(F("DATANASC")));
  r->FieldByName("NACIONALIDADE")->SetAsInteger(Nacionalidade(Inteiro(F("NACIONALIDADE"))));
  r->FieldByName("NATURALIDADE")->SetAsString(RetornaUFNaturalidade(Texto(F("SIGLAESTADONASC"))));
  r->FieldByName("CPF")->SetAsString(Texto(F("CPFFUNC")));
  r->FieldByName("IDENTIDADE")->SetAsString(pl::LimparStrToInteger(Texto(F("NUMERORG"))));
  r->FieldByName("EMISSORIDENTIDADE")->SetAsString(Texto(F("ORGEMISRG")));
  r->FieldByName("UFIDENTIDADE")->SetAsString(Texto(F("SIGLAESTADORG")));
  SetData(r, "DATAIDENTIDADE", Data(F("EMISSRG")));
  r->FieldByName("NOMEPAI")->SetAsString(NomePaiMae(contrato, 1));
  r->FieldByName("NOMEMAE")->SetAsString(NomePaiMae(contrato, 2));
  const std::string lograd = Texto(F("LOGRADFUNC"));
  r->FieldByName("TIPOLOGRADOURO")->SetAsString(RetornaTipoLog(lograd));
  // The type is put in front of the street even though it also has its own column: "RUA" and "DAS
  // FLORES" give "RUA DAS FLORES".
  r->FieldByName("NOMELOGRADOURO")->SetAsString(lograd + " " + Texto(F("ENDERFUNC")));
  r->FieldByName("NUMEROLOGRADOURO")->SetAsString(Texto(F("NUMEROENDER")));
  r->FieldByName("COMPLEMENTO")->SetAsString(Texto(F("COMPLENDER")));
  r->FieldByName("BAIRRO")->SetAsString(Texto(F("BAIRROFUNC")));
  r->FieldByName("CIDADE")->SetAsString(Texto(F("NOMEMUNIC")));
  r->FieldByName("UF")->SetAsString(Texto(F("SIGLAESTADO")));
  r->FieldByName("PAIS")->SetAsInteger(PaisOrigem(Inteiro(F("PAISORIGEM"))));
  r->FieldByName("CEP")->SetAsString(pl::LimparStrToInteger(Texto(F("CEPFUNC"))));
  r->FieldByName("DDI")->SetAsInteger(0);
  r->FieldByName("DDD")->SetAsString(Texto(F("DDDFONE")));
  const std::string fone = pl::LimparStrToInteger(Texto(F("NUMEROFONE")));
  // A number made up of zeros alone, or an empty one, is written as blank. The test uses 64 bits
  // because a ten-digit phone such as 9912345678 exceeds a 32-bit integer, while the text itself
  // is written so that leading zeros are not lost.
  r->FieldByName("TELEFONE")->SetAsString(pl::StrToInt64Def(fone, 0) != 0 ? fone : "");
  r->FieldByName("RAMAL")->SetAsString(Texto(F("RAMALFONE")));
  r->FieldByName("EMAIL")->SetAsString(Texto(F("ENDERELETR")));
  r->FieldByName("ESCOLARIDADE")->SetAsInteger(Escolaridade(Inteiro(F("GRAUINSTR"))));
  r->FieldByName("FILLER")->SetAsString("     ");
  // The detail row merely has to exist for the participant to be in the file; this flag tells
  // whether it contributes. Percentages of 0 with an extra amount of 50 give 1, and all four at
  // zero give 0.
  r->FieldByName("INDPARTICIPANTE")->SetAsInteger(HistoricosAtuais().SomaPlano > 0 ? 1 : 0);
  r->FieldByName("PROFISSAO")->SetAsInteger(RetornaProfissao(contrato));
  r->FieldByName("FILLERFIM")->SetAsString("");
  ConferirLinha(r, Quem());
  ++FTotalReg02;
  // Numbering of dependants restarts at 1 for each participant. FDepAtuais points into the map,
  // which is not changed after loading, so the pointer stays valid while the 04 lines are written.
  FSeqDep = 0;
  auto it = FDepPorContrato.find(contrato);
  FDepAtuais = it == FDepPorContrato.end() ? nullptr : &it->second;
  FDepPos = 0;
}

// Reads the same row as the 02 line before it, since the cursor has not moved yet, and uses the
// FCargoAtual left by RetornaProfissao.
void TDadosCadastrais::ProcessarRecord03(pl::TRecord* r, bool& skip) {
  auto& ds = *cdsDadosReg02;
  if (ds.Eof()) {
    skip = true;
    return;
  }
  auto F = [&ds](const char* n) { return ds.FieldByName(n); };
  const int contrato = Inteiro(F("CODIGOFUNCCONTR"));
  const int sit = Inteiro(F("CODIGOSIT"));
  pl::TDateTime inicio = Data(F("DATAADM"));
  pl::TDateTime fim = 0;
  // Situations 1 and 2 are reported from the admission date with no end date. Others take the
  // dates of the leave behind the code: one begun on 10/03/2024 replaces the admission date in
  // DATAINICIO. Should no leave be found, the admission date stays.
  if (sit != 1 && sit != 2) {
    auto it = FAfastPorContrato.find({contrato, sit});
    if (it != FAfastPorContrato.end()) {
      cdsAFastamento->SetRecNo(it->second);
      inicio = Data(cdsAFastamento->FieldByName("DATAAFAST"));
      fim = Data(cdsAFastamento->FieldByName("DATATERMINO"));
    }
  }
  r->FieldByName("REG")->SetAsString("03");
  r->FieldByName("FILLERINICIO")->SetAsString("000000");
  r->FieldByName("ORGAOPGTO")->SetAsInteger(Inteiro(F("CODIGOORGAOPAG")));
  r->FieldByName("ORGAOLOTACAO")->SetAsInteger(Inteiro(F("CODIGOLOTADO")));
  r->FieldByName("MATRICULAPATROC")->SetAsInteger(MatriculaPatroc());
  r->FieldByName("MATRICULAPETROS")->SetAsString(Texto(F("MATRICULA")));
  SetData(r, "DATAADMISSAO", Data(F("DATAADM")));
  r->FieldByName("TVPADMISSAO")->SetAsInteger(Inteiro(F("TVPADMIN")));
  SetData(r, "DATADESLIGAMENTO", Data(F("DATARESC")));
  r->FieldByName("CODIGODESLIGAMENTO")->SetAsInteger(RetornaCausa(Inteiro(F("CODIGOCAUSA"))));
  r->FieldByName("FORMAPGTO")->SetAsInteger(RetornaFormaPgto(Inteiro(F("MODOPGTO"))));
  r->FieldByName("BANCO")->SetAsInteger(Inteiro(F("CODIGOBANCO")));
  r->FieldByName("AGENCIA")->SetAsString(Texto(F("NUMEROAGENCIA")));
  r->FieldByName("CONTA")->SetAsString(Texto(F("NUMEROCONTA")));
  r->FieldByName("SITPATROCINADORA")->SetAsInteger(SituacaoPatrocinador(sit));
  SetData(r, "DATAINICIO", inicio);
  SetData(r, "DATAFIM", fim);
  std::string cargo;
  if (FCargoAtual != 0) {
    cdsCargo->SetRecNo(FCargoAtual);
    cargo = Texto(cdsCargo->FieldByName("CODIGOCARGO"));
  }
  r->FieldByName("CARGO")->SetAsString(cargo);
  r->FieldByName("FUNCAO")->SetAsString(" ");
  const THistoricos& h = HistoricosAtuais();
  r->FieldByName("INDATIVIDADE")->SetAsString(h.PercInsalub > 0 ? "S" : "N");
  r->FieldByName("CODIGOSINDICATO")->SetAsInteger(h.CodigoSind);
  r->FieldByName("SIGLASINDICATO")->SetAsString(h.SiglaSind);
  r->FieldByName("ORGAOMENOR")->SetAsString(" ");
  r->FieldByName("FILLERFIM")->SetAsString("");
  ConferirLinha(r, Quem());
  ++FTotalReg03;
}

// Form 1 uses the age in whole years on the competence date. Born 15/03/2000 with limit 24: on
// 01/03/2024 there are 8752 days, 23.96 years, cut to 23, so S; on 01/04/2024 it is 24, so N.
// Other forms look at the year alone: the limit is reached in 2024, so the answer is S for all of
// 2024 and N from 2025.
std::string TDadosCadastrais::IndicadorIR(int formaControleIR, int idadeLimite, pl::TDateTime nascimento,
                                          pl::TDateTime compet) {
  if (formaControleIR == 1) {
    const double dias = std::floor(compet) - std::floor(nascimento);
    return idadeLimite > static_cast<int>(std::trunc(dias / 365.25)) ? "S" : "N";
  }
  return pl::YearOf(pl::IncYear(nascimento, idadeLimite)) >= pl::YearOf(compet) ? "S" : "N";
}

// Moves FDepPos past dependants written off by the month end and leaves the dataset on the first
// one that remains. For March 2024 a write-off on 31/03 excludes the dependant, while one on 01/04
// does not. An accepted dependant is not consumed, so repeated calls give the same answer, and
// both the "more data" test and the processing can call it.
bool TDadosCadastrais::ProximoDependente() {
  if (FDepAtuais == nullptr) return false;
  while (FDepPos < FDepAtuais->size()) {
    cdsDadosDependente->SetRecNo((*FDepAtuais)[FDepPos]);
    const pl::TDateTime baixa = Data(cdsDadosDependente->FieldByName("DATABAIXA"));
    if (baixa == 0 || baixa > FFimMes) return true;
    ++FDepPos;
  }
  return false;
}

// Combines two rows: F reads the dependant and P the participant, whose identification opens the
// line. A participant without dependants to write is skipped before any counter is touched, so
// NUMEROSEQ has no gaps.
void TDadosCadastrais::ProcessarRecord04(pl::TRecord* r, bool& skip) {
  if (cdsDadosReg02->Eof() || !ProximoDependente()) {
    skip = true;
    return;
  }
  auto& d = *cdsDadosDependente;
  auto F = [&d](const char* n) { return d.FieldByName(n); };
  auto P = [this](const char* n) { return cdsDadosReg02->FieldByName(n); };
  ++FTotalReg04;
  ++FSeqDep;
  const bool pensao = Inteiro(F("CODIGOBENEF")) != 0;
  r->FieldByName("REG")->SetAsString("04");
  r->FieldByName("FILLERINICIO")->SetAsString("000000");
  r->FieldByName("ORGAOPGTO")->SetAsInteger(Inteiro(P("CODIGOORGAOPAG")));
  r->FieldByName("ORGAOLOTACAO")->SetAsInteger(Inteiro(P("CODIGOLOTADO")));
  r->FieldByName("MATRICULAPATROC")->SetAsInteger(MatriculaPatroc());
  r->FieldByName("MATRICULAPETROS")->SetAsString(Texto(P("MATRICULA")));
  r->FieldByName("NUMEROSEQ")->SetAsInteger(FSeqDep);
  r->FieldByName("TIPODEPENDENCIA")->SetAsInteger(TipoDependente(Inteiro(F("PARENTESCO"))));
  r->FieldByName("INDICADORIR")->SetAsString(IndicadorIR(Inteiro(F("FORMACONTROLEIR")), Inteiro(F("IDADELIMITEIR")),
                                                         Data(F("DATANASC")), FArgs.Compet));
  r->FieldByName("INDICADORPJ")->SetAsString(pensao ? "S" : "N");
  r->FieldByName("NOMEDEPENDENTE")->SetAsString(Texto(F("NOMEDEPEND")));
  r->FieldByName("ESTADOCIVIL")->SetAsInteger(EstadoCivil(Inteiro(F("ESTADOCIVIL"))));
  r->FieldByName("SEXO")->SetAsString(RetornaSexo(Inteiro(F("SEXO"))));
  SetData(r, "DATANASCIMENTO", Data(F("DATANASC")));
  r->FieldByName("CPF")->SetAsString(Texto(F("CPFDEPEND")));
  r->FieldByName("ESCOLARIDADE")->SetAsInteger(Escolaridade(Inteiro(F("GRAUINSTR"))));
  r->FieldByName("INVALIDEZ")->SetAsString("N");
  SetData(r, "DATAINICIO", 0);
  SetData(r, "DATAFIM", 0);
  // The bank and address columns belong to the alimony beneficiary, so they are filled just in
  // that case. Both branches assign the same thirteen columns, because the record object is
  // created once and serves all dependants; a column added to one branch needs a value in the
  // other.
  if (pensao) {
    const std::string lograd = Texto(F("LOGRADBENEF"));
    r->FieldByName("BANCO")->SetAsInteger(Inteiro(F("CODIGOBANCO")));
    r->FieldByName("AGENCIA")->SetAsString(Texto(F("NUMEROAGENCIA")));
    // Record 04 has no column for the check digit, so it is appended to the account: "12345" and
    // "6" give "123456".
    r->FieldByName("CONTA")->SetAsString(Texto(F("NUMEROCONTA")) + Texto(F("DIGITOCONTA")));
    r->FieldByName("TIPOLOGRADOURO")->SetAsString(RetornaTipoLog(lograd));
    r->FieldByName("NOMELOGRADOURO")->SetAsString(lograd + " " + Texto(F("ENDERBENEF")));
    r->FieldByName("NUMEROLOGRADOURO")->SetAsString(Texto(F("NUMEROENDER")));
    r->FieldByName("COMPLEMENTO")->SetAsString(Texto(F("COMPLENDER")));
    r->FieldByName("BAIRRO")->SetAsString(Texto(F("BAIRROBENEF")));
    r->FieldByName("CIDADE")->SetAsString(Texto(F("NOMEMUNIC")));
    r->FieldByName("UF")->SetAsString(RetornaUFNaturalidade(Texto(F("SIGLAESTADO"))));
    r->FieldByName("CEP")->SetAsString(pl::LimparStrToInteger(Texto(F("CEPBENEF"))));
    r->FieldByName("DDD")->SetAsString(Texto(F("DDDFONE")));
    r->FieldByName("TELEFONE")->SetAsString(Texto(F("NUMEROFONE")));
  } else {
    r->FieldByName("BANCO")->SetAsInteger(0);
    r->FieldByName("AGENCIA")->SetAsString("");
    r->FieldByName("CONTA")->SetAsString(" ");
    for (const char* n : {"TIPOLOGRADOURO", "NOMELOGRADOURO", "COMPLEMENTO", "BAIRRO", "CIDADE", "UF", "CEP"})
      r->FieldByName(n)->SetAsString("");
    r->FieldByName("NUMEROLOGRADOURO")->Clear();
    r->FieldByName("DDD")->SetAsInteger(0);
    r->FieldByName("TELEFONE")->SetAsInteger(0);
  }
  r->FieldByName("DDI")->SetAsInteger(0);
  r->FieldByName("FILLER")->SetAsString("");
  ConferirLinha(r, Quem() + ", dependente " + Texto(F("NOMEDEPEND")));
  // The dependant is consumed here, after its last use. Without this step ProximoDependente would
  // keep returning the same one and the 04 lines would not end.
  ++FDepPos;
}

void TDadosCadastrais::MoreDataRegRecord04(bool& more) { more = !cdsDadosReg02->Eof() && ProximoDependente(); }

// Reached when the 03 and 04 lines of the current participant no longer need the cursor. It steps
// off the written row first, since PularIncompletos would otherwise stop on it again, and then
// passes over incomplete participants.
void TDadosCadastrais::MoreDataRegRecord02(bool& more) {
  if (!cdsDadosReg02->Eof()) cdsDadosReg02->Next();
  PularIncompletos();
  more = !cdsDadosReg02->Eof();
}

// Without any participant written there is no totals line. Otherwise, two participants, one
// without dependants and the other with three, give totals of 2, 2 and 3.
void TDadosCadastrais::ProcessarRecord09(pl::TRecord* r, bool& skip) {
  if (FTotalReg02 == 0) {
    skip = true;
    return;
  }
  r->FieldByName("REG")->SetAsString("09");
  // A single zero is enough, as the column was declared with '0' as its fill and is completed to
  // 36 positions.
  r->FieldByName("FILLERINICIAL")->SetAsString("0");
  r->FieldByName("TOTALREG2")->SetAsInteger(FTotalReg02);
  r->FieldByName("TOTALREG3")->SetAsInteger(FTotalReg03);
  r->FieldByName("TOTALREG4")->SetAsInteger(FTotalReg04);
  r->FieldByName("FILLERFINAL")->SetAsString("");
  ConferirLinha(r, "");
}

}  // namespace staffdesk
