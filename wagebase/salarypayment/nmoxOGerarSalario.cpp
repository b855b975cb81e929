// Gathering of the salary payment data: the agreement header, the payee
// statement built kind by kind, the payslip events and the payee records.
#include "wagebase/salarypayment/nmoxOGerarSalario.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <set>
#include <tuple>
#include <vector>

#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/StrUtils.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SqlFiltros.h"
#include "platform/ui/Aviso.h"
#include "wagebase/banklayouts/ArquivoLeiaute.h"
#include "wagebase/banklayouts/LeiauteCredito.h"
#include "wagebase/salarypayment/DigitoBancario.h"

using namespace pl;

namespace {

// Positions (0-based) of the payee statement's columns.
enum ColFav : int {
  // Rows are read by these positions, so each select joined into the payee statement must return
  // its columns in this order, and a new column has to be added here and in all of them. An "order
  // by" counts from 1, one more than the values here: cTipoConta is 4 and is ordered as column 5,
  // cValorEvento is 13 and is ordered as column 14.
  cCodigoEmpresa,
  cCodigo,
  cTipo,
  cNumeroAgencia,
  cTipoConta,
  cCodigoBanco,
  cDigitoAgencia,
  cNumeroConta,
  cDigitoConta,
  cCodigoOutEmp,
  cNomeOutEmp,
  cNome,
  cDataPgto,
  cValorEvento,
  cVlrEventoEhPensao,
  cDataDem,
  cDataAdm,
  cPISFunc,
  cNumeroCTPS,
  cNumeroRG,
  cCPFFunc,
  cDescrCargo,
  cCompetCalculo,
  cDiasFaltasFerias,
  cDataInicialFerias,
  cDataFinalFerias,
  cDataInicialPerAquis,
  cDataFinalPerAquis,
  cOrigem,
  cLogradouro,
  cEndereco,
  cNumeroEnder,
  cComplEnder,
  cSiglaEstado,
  cCEP,
  cBairro,
  cClassifOrgan,
  cDescrOrgan,
  cNomeMunic,
  cCargaHorSemanal,
  cTipoExportacao,
  cCBO,
  cDescrCBO,
  cCodigoEstab,
  cCompet,
  cDataAbono,
  cDiasAbono,
  cDiasFerias,
  cCodigoSind,
  cCodigoTipoContr,
  cDescrTipoCalc,
  cTipoContr,
  cCodigoTipoCalc,
  cDDDFone,
  cNumeroFone,
  cDataResc,
  cCategeSocial,
  cCodigoBenef,
  cTipoPix,
  cTipoChavePix,
  cChavePixQRCode,
  cChavePix,
  cChaveFonte,
  kTotalColunas
};

// Tail of a message: the callers put the other company's code and name in front, hence the leading
// dash.
constexpr const char* kSemAgenciaOutEmp =
    " - Sem dados no cadastro de Agências Bancárias Outra Empresa, favor acessar a rotina: Terceiros \\ "
    "Agências Bancárias Outra Empresa e proceder com o ajuste.";
constexpr const char* kTituloRateio =
    "Revisar Evento 5020 - Liquido de Cálculo, em Utilitários \\ Ficha Financeira (Digitação), na parte "
    "correspondente ao Rateio(3) empregados:";
// Goes as a parameter to the other-company checks. The title kTituloRateio spells the same number,
// so the two have to change together.
constexpr int kEventoLiquido = 5020;
constexpr const char* kTituloChaveInvalida =
    "Favorecidos não incluídos no arquivo: chave PIX que não pode ser válida; corrija a chave e pague-os de "
    "outra forma";
constexpr const char* kTituloDadosRecusados =
    "Favorecidos não incluídos no arquivo: dados que o banco recusaria (conta 0, dígito, tipo de conta ou "
    "CPF); corrija o cadastro e pague-os de outra forma";

std::string Limpo(const std::string& s) { return UpperCase(LimparAcentuacao(s)); }

// Keeps the digits in their order: "123.456-7" gives "1234567", and a text without digits gives an
// empty string. The cast is needed because isdigit is undefined for the negative char values that
// accented letters may have.
std::string SoDigitos(std::string_view s) {
  std::string r;
  for (char c : s)
    if (std::isdigit(static_cast<unsigned char>(c))) r += c;
  return r;
}

// A whole number written in a text column; 0 when empty or not a number.
int InteiroDeTexto(const std::string& s) {
  // Nine digits is the longest number sure to fit an int, so stoi cannot overflow. "00123" gives
  // 123; "12-3", "-5" and a ten-digit text give 0.
  std::string t = Trim(s);
  if (t.empty() || t.size() > 9 ||
      !std::all_of(t.begin(), t.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); }))
    return 0;
  return std::stoi(t);
}

// Pads and does not cut: "123" at width 6 gives "000123", while "1234567" at width 6 comes back
// whole.
std::string ZerosEsquerda(const std::string& s, std::size_t largura) {
  return s.size() >= largura ? s : std::string(largura - s.size(), '0') + s;
}

// The kinds are single characters searched in the list, so "13" selects 1 and 3, and an empty list
// selects every kind.
bool Escolhido(const std::string& gerarValor, char tipo) {
  return gerarValor.empty() || gerarValor.find(tipo) != std::string::npos;
}

// Order list typed for "order by": column positions of the payee statement,
// separated by commas or blanks; anything else is refused.
std::string OrdemValidada(const std::string& ordenar) {
  // The result is joined to the SQL text, so it is rebuilt from the parsed numbers and not copied
  // from what was typed. "3, 05" closes 3 at the comma, finds nothing to close at the blank and
  // closes 5 at the end, giving "3, 5". An empty or blank list gives an empty string, and
  // GerarDados then uses its built-in order.
  std::string r, num;
  auto fechar = [&]() {
    if (num.empty()) return;
    // A number of more than two digits becomes 0 and falls into the error below, so stoi is not
    // called on a text that could overflow; "007" is refused too. The two-digit limit holds while
    // the statement has fewer than 100 columns.
    int n = num.size() <= 2 ? std::stoi(num) : 0;
    if (n < 1 || n > kTotalColunas)
      throw Exception("Ordenação inválida \"" + ordenar + "\": a coluna " + num + " não existe (use 1 a " +
                      std::to_string(kTotalColunas) + ").");
    r += (r.empty() ? "" : ", ") + std::to_string(n);
    num.clear();
  };
  for (char c : ordenar) {
    if (std::isdigit(static_cast<unsigned char>(c)))
      num += c;
    else if (c == ',' || c == ' ' || c == '\t')
      fechar();
    else
      throw Exception("Ordenação inválida \"" + ordenar +
                      "\": informe apenas as posições das colunas separadas por vírgula.");
  }
  // The last number has no separator after it and is still pending here.
  fechar();
  return r;
}

struct TEventoLido {
  TRegEv ev;
  std::uint8_t tipoExportacao;
};

}  // namespace

// Builds the conditions of one run: every selection checked once, values
// left to parameters.
struct TmoxOGerarSalario::TMontagem {
  // A reference: the conditions read the generator's current fields, so the generator must outlive
  // this object and keep its selections while statements are being built.
  const TmoxOGerarSalario& g;
  // Trimmed copies of the selections, so that a selection of blanks counts as empty, that is, as
  // no restriction.
  std::string empresas, contratos, terceiros, rpas, estabs, tiposConta, organs, sindicatos, tiposContr,
      ignora, outrasEmp;
  bool outraEmpresa = false;
  // Without the clerk's choices "Mesmo da Empresa" (QualBanco 1) and
  // "Somente Sem PIX" (FormaLancamento 1): the payees they leave out are
  // named from this wider selection.
  bool semEscolhas = false;

  // Takes the selections once and raises on a malformed one. GerarDados builds this object before
  // its first query, so a typing error stops the run before anything is read.
  explicit TMontagem(const TmoxOGerarSalario& ger) : g(ger) {
    empresas = Trim(g.GetEmpresasParaRegE());
    contratos = Trim(g.CodigoFuncContr);
    terceiros = Trim(g.CodigoTerc);
    rpas = Trim(g.NumeroRPA);
    estabs = Trim(g.Estabs);
    tiposConta = Trim(g.TipoConta);
    organs = Trim(g.Organs);
    sindicatos = Trim(g.CodigoSind);
    tiposContr = Trim(g.CodigoTipoContr);
    ignora = Trim(g.IgnoraBanco);
    outrasEmp = Trim(g.CodigoEmp);
    // Every selection is checked before any statement runs.
    for (const std::string* s : {&empresas, &contratos, &terceiros, &rpas, &estabs, &tiposConta, &sindicatos,
                                 &tiposContr, &ignora, &outrasEmp})
      StrToInclusionExV(*s, tiNumeric);
    // The organ classification is checked and filtered as text; the other selections are numeric.
    StrToInclusionExV(organs, tiString);
    // The column name "X" is a dummy: the call just tells whether the selection yields a
    // condition. An other-company run in this sense needs both a company code of 1 or more and a
    // selection that filters something; payroll and termination choose their statement by it.
    outraEmpresa = g.CodigoEmpEmp >= 1 && !FilterInterval("X", outrasEmp, tiNumeric, -1, true).empty();
  }

  // A list of companies, when there is one, replaces the single company of the run. Either form is
  // a condition to append, so the SQL text that receives it must already have one before it.
  std::string Empresa(const std::string& col) const {
    if (!empresas.empty()) return FilterInterval(col, empresas, tiNumeric, 1, true);
    return " AND " + col + " = :PCODIGOEMPRESA";
  }
  static std::string Filtro(const std::string& col, const std::string& sel, int tipo = tiNumeric) {
    return FilterInterval(col, sel, tipo, 1, true);
  }
  // The argument is the alias of the row that holds the payee's bank and agency, which differs
  // between employees, pension beneficiaries and third parties. With semEscolhas the restriction
  // to the paying bank is dropped, while ignored banks and the agency still apply, so the wider
  // selection differs from the file's by the clerk's choices alone.
  std::string Bancos(const std::string& a) const {
    std::string r;
    if (g.QualBanco == 1 && !semEscolhas) r += " AND " + a + ".CODIGOBANCO = :PCODIGOBANCO";
    if (!ignora.empty())
      r += " AND NOT ( " + FilterInterval(a + ".CODIGOBANCO", ignora, tiNumeric, 0, false) + ") ";
    if (g.AgenciaFunc > 0) r += " AND " + a + ".NUMEROAGENCIA = :PAGENCIAFUNC";
    return r;
  }
  // For Banco 30341 the contract must have a PIX row, whatever the form of posting says; for the
  // others, form 1 asks for contracts without one. The first test wins, so the two opposite
  // conditions are not joined. GerarDados repeats this exception when it decides whether a wider
  // selection is needed.
  std::string Pix() const {
    const char* sub =
        "(SELECT 1 FROM FUNCPIX PXF WHERE PXF.CODIGOEMPRESA = F.CODIGOEMPRESA "
        "AND PXF.CODIGOFUNCCONTR = F.CODIGOFUNCCONTR AND PXF.TIPOPIX <> 0)";
    if (g.Banco == 30341) return std::string(" AND EXISTS ") + sub;
    if (g.FormaLancamento == 1 && !semEscolhas) return std::string(" AND NOT EXISTS ") + sub;
    return "";
  }
  // With both periods given, rows of either are taken, since the two are paid together. With none
  // the result is empty; payroll then puts a comparison between its two tables in its place.
  std::string Periodos(const std::string& col) const {
    if (g.CodigoPerCalcAg != 0 && g.CodigoPerCalculo != 0)
      return " AND " + col + " IN (:PCODIGOPERCALCAG, :PCODIGOPERCALCULO)";
    if (g.CodigoPerCalcAg != 0) return " AND " + col + " = :PCODIGOPERCALCAG";
    if (g.CodigoPerCalculo != 0) return " AND " + col + " = :PCODIGOPERCALCULO";
    return "";
  }
  // A condition that is never true: when only pensions are wanted, the employee select stays in
  // the union but returns no rows, and the beneficiary select after it supplies the lines. The
  // third-party selects do not receive this condition, so choosing kind 4 still brings them in.
  std::string SoPensao() const {
    return g.PensaoJud == nepSomentePensao ? " AND (CAST(0 AS INTEGER) = CAST(1 AS INTEGER))" : "";
  }
  // Conditions shared by the employee and beneficiary selects: the payee's
  // bank on `banco`, the location row FL, the contract F.
  std::string Comuns(const std::string& banco, const std::string& sindicato) const {
    // Account type, bank and agency are tested on the alias given, F for an employee or PJ for a
    // beneficiary. Place, organ, contract type and PIX are tested on FL and F in both cases, so a
    // SQL text using these conditions must expose those two aliases.
    return Filtro(banco + ".TIPOCONTA", tiposConta) + Bancos(banco) + Filtro("FL.CODIGOESTAB", estabs) +
           Filtro("FL.CLASSIFORGAN", organs, tiString) + Filtro(sindicato, sindicatos) +
           Filtro("F.CODIGOTIPOCONTR", tiposContr) + Pix();
  }
  // An other-company run pays the employees whose history with one of the
  // selected other companies covers the date(s).
  std::string HistoricoOutraEmpresa(const std::string& cobertura) const {
    // The coverage text is followed directly by another AND, so a caller must put its alternatives
    // joined by OR in parentheses. Without an other-company run nothing is added.
    if (!outraEmpresa) return "";
    return " AND EXISTS (SELECT 1 FROM FUNCOUTRAEMP FO WHERE FO.CODIGOEMPRESA = F.CODIGOEMPRESA"
           " AND FO.CODIGOFUNCCONTR = F.CODIGOFUNCCONTR AND " +
           cobertura + Filtro("FO.CODIGOOUTEMP", outrasEmp) + ")";
  }
};

TmoxOGerarSalario::TmoxOGerarSalario() = default;
TmoxOGerarSalario::~TmoxOGerarSalario() = default;

// The flag is raised before Abort is called, so it is already set for whoever handles the end of
// the run.
void TmoxOGerarSalario::Cancelar() {
  MsgCancelar = true;
  Abort();
}

// Gives the checks below the same contract selection as the payee statement, on the alias each of
// their texts uses.
std::string TmoxOGerarSalario::FiltroContratos(const char* coluna) const {
  return FilterInterval(coluna, Trim(CodigoFuncContr), tiNumeric, 1, true);
}

// An unknown company gives an empty name and no error; the messages then show its code alone.
std::string TmoxOGerarSalario::NomeOutraEmpresa(int codigoEmpEmp) const {
  auto ds = ExecutarSQL("PagtoSalarioOutEmp01", VarArrayOf({CodigoEmpresa, codigoEmpEmp}));
  return ds->Eof() ? std::string() : ds->FieldByName("NOMEOUTEMP")->AsString();
}

namespace {
// Fills the placeholders of a named SQL text in the order of the list. A condition that does not
// apply must still be passed as an empty string, or the ones after it would land in the wrong
// place.
std::string Texto(const char* nome, std::initializer_list<Variant> partes) {
  return Format(PegarSQL(nome), partes);
}
}  // namespace

// A warning, not a stop: each row found is an employee whose net distribution needs looking at,
// and the run goes on. The title is added once, after it is known that there is something to list.
// A company code below 1 means no other company, and the check is skipped, as in the checks that
// follow.
void TmoxOGerarSalario::CalculoMensalOutEmpValor(int codigoEmpEmp) {
  if (codigoEmpEmp < 1) return;
  auto ds = ExecutarSQL(Texto("PagtoSalarioOutEmp02", {FiltroContratos("CR.CODIGOFUNCCONTR")}),
                        VarArrayOf({CodigoEmpresa, kEventoLiquido, CodigoPerCalculo}));
  if (ds->Eof()) return;
  GerenteAviso->AddTituloMensagem(kTituloRateio, 5);
  for (; !ds->Eof(); ds->Next())
    GerenteAviso->AddAviso(ds->FieldByName("CODIGOFUNCCONTR")->AsString() + " - " +
                           ds->FieldByName("NOMEFUNC")->AsString());
}

// The test is inverted here: finding rows means all is well, and an empty result gives the notice.
// The run goes on either way.
void TmoxOGerarSalario::CalculoMensalOutEmpTabela(int codigoEmpEmp) {
  if (codigoEmpEmp < 1) return;
  const std::string nome = NomeOutraEmpresa(codigoEmpEmp);
  auto ds = ExecutarSQL("PagtoSalarioOutEmp03",
                        VarArrayOf({CodigoEmpresa, codigoEmpEmp, kEventoLiquido, CodigoPerCalculo}));
  if (!ds->Eof()) return;
  GerenteAviso->AddAviso(" Outra Empresa: " + std::to_string(codigoEmpEmp) + " - " + nome +
                         kSemAgenciaOutEmp);
}

// Any row found cancels the whole run, since these employees have no history with the other
// company for the vacation period. All are listed before the cancellation, so the clerk sees the
// complete list at once.
void TmoxOGerarSalario::FeriasOutEmp(int codigoEmpEmp) {
  if (codigoEmpEmp < 1) return;
  auto ds = ExecutarSQL(Texto("PagtoSalarioOutEmp04", {FiltroContratos("RF.CODIGOFUNCCONTR")}),
                        VarArrayOf({CodigoEmpresa, Variant::FromDate(DataInicial),
                                    Variant::FromDate(DataFinal), codigoEmpEmp}));
  if (ds->Eof()) return;
  GerenteAviso->AddTituloMensagem("Operação Cancelada", 5);
  for (; !ds->Eof(); ds->Next())
    GerenteAviso->AddErro("Empregado: " + ds->FieldByName("CODIGOFUNCCONTR")->AsString() + " - " +
                              ds->FieldByName("NOMEFUNC")->AsString() +
                              " - Sem histórico de Tomador no Período de Férias.",
                          ds->FieldByName("CODIGOEMPRESA")->AsInteger());
  // The dataset is released before Cancelar, while control is still in this method.
  ds.reset();
  Cancelar();
}

// Works like FeriasOutEmp, with the same parameters and the same cancellation, on the query for
// employees whose histories within the vacation need checking.
void TmoxOGerarSalario::FeriasOutEmpTabela(int codigoEmpEmp) {
  if (codigoEmpEmp < 1) return;
  auto ds = ExecutarSQL(Texto("PagtoSalarioOutEmp05", {FiltroContratos("RF.CODIGOFUNCCONTR")}),
                        VarArrayOf({CodigoEmpresa, Variant::FromDate(DataInicial),
                                    Variant::FromDate(DataFinal), codigoEmpEmp}));
  if (ds->Eof()) return;
  GerenteAviso->AddTituloMensagem("Arquivo Gerado", 5);
  for (; !ds->Eof(); ds->Next())
    GerenteAviso->AddErro("Empregado: " + ds->FieldByName("CODIGOFUNCCONTR")->AsString() + " - " +
                              ds->FieldByName("NOMEFUNC")->AsString() +
                              " - Favor revisar empregados com 1 ou mais históricos de Tomadores dentro do "
                              "período de gozo das férias.",
                          ds->FieldByName("CODIGOEMPRESA")->AsInteger());
  ds.reset();
  Cancelar();
}

// The termination counterpart of CalculoMensalOutEmpValor: it lists and goes on. The rows are
// limited by the run's dates, where payroll uses the calculation period.
void TmoxOGerarSalario::RescisaoOutEmpValor(int codigoEmpEmp) {
  if (codigoEmpEmp < 1) return;
  auto ds = ExecutarSQL(Texto("PagtoSalarioOutEmp06", {FiltroContratos("R.CODIGOFUNCCONTR")}),
                        VarArrayOf({CodigoEmpresa, codigoEmpEmp, kEventoLiquido,
                                    Variant::FromDate(DataInicial), Variant::FromDate(DataFinal)}));
  if (ds->Eof()) return;
  GerenteAviso->AddTituloMensagem(kTituloRateio, 5);
  for (; !ds->Eof(); ds->Next())
    GerenteAviso->AddAviso(ds->FieldByName("CODIGOFUNCCONTR")->AsString() + " - " +
                           ds->FieldByName("NOMEFUNC")->AsString());
}

// Passes when any row is found for the company and the net event. No dates or contracts are sent,
// so the answer does not depend on the selection of this run.
void TmoxOGerarSalario::RescisaoOutEmpTabela(int codigoEmpEmp) {
  if (codigoEmpEmp < 1) return;
  const std::string nome = NomeOutraEmpresa(codigoEmpEmp);
  auto ds = ExecutarSQL("PagtoSalarioOutEmp07", VarArrayOf({CodigoEmpresa, codigoEmpEmp, kEventoLiquido}));
  if (!ds->Eof()) return;
  GerenteAviso->AddAviso("Outra Empresa: " + std::to_string(codigoEmpEmp) + " - " + nome + kSemAgenciaOutEmp);
}

// An empty result cancels the run: the third parties have no link to this other company. The check
// by company alone ignores the third parties typed by the clerk.
void TmoxOGerarSalario::TerceirosOutEmp(int codigoEmpEmp) {
  if (codigoEmpEmp < 1) return;
  const std::string nome = NomeOutraEmpresa(codigoEmpEmp);
  auto ds = ExecutarSQL("PagtoSalarioOutEmp08", VarArrayOf({CodigoEmpresa, codigoEmpEmp}));
  if (!ds->Eof()) return;
  ds.reset();
  GerenteAviso->AddTituloMensagem("Operação Cancelada.", 5);
  GerenteAviso->AddErro("Terceiro: " + std::to_string(codigoEmpEmp) + " - " + nome +
                        " - Sem vínculo com Outra Empresa.");
  Cancelar();
}

// The missing agency data that gives a mere notice for payroll and terminations cancels the run
// for third parties.
void TmoxOGerarSalario::TerceirosOutEmpTabela(int codigoEmpEmp) {
  if (codigoEmpEmp < 1) return;
  const std::string nome = NomeOutraEmpresa(codigoEmpEmp);
  auto ds = ExecutarSQL("PagtoSalarioOutEmp09", VarArrayOf({CodigoEmpresa, codigoEmpEmp}));
  if (!ds->Eof()) return;
  ds.reset();
  GerenteAviso->AddTituloMensagem("Operação Cancelada", 5);
  GerenteAviso->AddErro(" Outra Empresa: " + std::to_string(codigoEmpEmp) + " - " + nome + kSemAgenciaOutEmp);
  Cancelar();
}

namespace {

// The agreement's header fields (Part of the payment data filled from the
// agreement query's first row).
void PreencherCabecalho(TArqSal& arq, const TnClientDataSet& ds) {
  // Reads the current row, so the caller has to test for an empty result first. The check digits
  // are trimmed and upper-cased because GerarDados tests them for emptiness and against the bank's
  // rule right after this.
  auto s = [&](const char* c) { return ds.FieldByName(c)->AsString(); };
  auto i = [&](const char* c) { return ds.FieldByName(c)->AsInteger(); };
  arq.NumeroContrato = s("NUMEROCONTRATO");
  arq.NumContrHolerit = s("NUMCONTRHOLERIT");
  arq.NomeEstab = s("NOMEESTAB");
  arq.NomeFantasia = s("NOMEFANTASIA");
  arq.DigitoAgencia = UpperCase(Trim(s("DIGITOAGENCIA")));
  arq.DigitoConta = UpperCase(Trim(s("DIGITOCONTA")));
  arq.NomeBanco = s("NOMEBANCO");
  // The account's stored sequence number, replaced in GerarDados when the run was given a number
  // of its own.
  arq.NumeroSeqArq = i("NUMEROSEQARQ");
  arq.NumeroSeqHolerit = i("NUMEROSEQHOLERIT");
  arq.IdentifServico = i("IDENTIFSERVICO");
  arq.DescrTipoServ = Trim(s("DESCRTIPOSERV"));
  arq.Razao = Trim(s("RAZAO"));
  arq.TipoInscr = i("TIPOINSCR");
  arq.TipoInscrSocio = i("TIPOINSCRSOCIO");
  // Punctuation has to go, because InscricaoConfere compares the length: a CNPJ typed with dots,
  // slash and hyphen has 18 characters and 14 digits.
  arq.InscrFederal = SoDigitos(s("INSCRFEDERAL"));
  arq.InscrFederalSocio = SoDigitos(s("INSCRFEDERALSOCIO"));
  arq.CpfRespCno = SoDigitos(s("CPFRESPCNO"));
  arq.ValorTarifa = ds.FieldByName("VALORTARIFA")->AsFloat();
  arq.Logradouro = Limpo(s("LOGRADOURO"));
  arq.NumEnderEstab = Limpo(s("NUMENDERESTAB"));
  arq.ComplEnderEstab = Limpo(s("COMPLENDERESTAB"));
  arq.NomeMunic = Limpo(s("NOMEMUNIC"));
  arq.CepEnderEstab = SoDigitos(s("CEPENDERESTAB"));
  arq.SiglaEstado = Limpo(s("SIGLAESTADO"));
  arq.DisponibilizacaoHolerite = s("DISPONIBILIZACAOHOLERITE");
  arq.HistoricoParaCredito = s("HISTORICOPARACREDITO") == "1";
  arq.ValorTransfEletronica = ds.FieldByName("VALORTRANSFELETRONICA")->AsFloat();
  arq.TipoConta = i("TIPOCONTA");
  // Keeps ten characters at most; a shorter instruction is copied whole.
  arq.CodigoInstrucao = s("CODIGOINSTRUCAO").substr(0, 10);
  arq.ValidaCpfFuncionario = s("VALIDACPFFUNCIONARIO");
  arq.CodigoISPB = s("CODIGOISPB");
}

// Copies the current row into the record. The net comes as an argument because the caller has
// already read and tested it. The ISPB code is not among the columns: GerarDados fills it
// afterwards, and may also change the account type and the PIX key set here.
void PreencherFavorecido(TRegE& r, const TnClientDataSet& ds, const TmoxOGerarSalario& g, double valor) {
  auto s = [&](int c) { return ds.Fields(c)->AsString(); };
  auto i = [&](int c) { return ds.Fields(c)->AsInteger(); };
  auto d = [&](int c) { return ds.Fields(c)->AsDateTime(); };
  r.TipoExportacao = static_cast<std::uint8_t>(i(cTipoExportacao));
  r.Tipo = s(cTipo);
  r.CodigoEmpresa = i(cCodigoEmpresa);
  r.Codigo = i(cCodigo);
  // Kind and code in one key: type "T" and code 123 give "T000123". GerarDados registers the
  // payee's description under this key.
  r.ChaveFavorecido = r.Tipo + ZerosEsquerda(std::to_string(r.Codigo), 6);
  r.CodigoBenef = static_cast<std::int16_t>(i(cCodigoBenef));
  r.NumeroAgencia = i(cNumeroAgencia);
  // A check digit "x" is the digit X.
  r.DigitoAgencia = UpperCase(Trim(s(cDigitoAgencia)));
  r.TipoConta = i(cTipoConta);
  r.NumeroConta = s(cNumeroConta);
  // An absent account becomes "0", which MotivosForaDoArquivo reports as having no number, unless
  // the payee is paid by PIX key.
  if (r.NumeroConta.empty()) r.NumeroConta = "0";
  r.DigitoConta = UpperCase(Trim(s(cDigitoConta)));
  r.CodigoBanco = i(cCodigoBanco);
  r.Nome = Limpo(s(cNome));
  const std::string cpf = SoDigitos(s(cCPFFunc));
  // At most the last 18 digits are converted, because 18 digits fit a 64-bit integer whatever they
  // are. Leading zeros are lost in the number; Cpf11 puts them back for comparison.
  r.CpfFunc = cpf.empty() ? 0 : std::stoll(cpf.substr(cpf.size() > 18 ? cpf.size() - 18 : 0));
  // A date typed for the run replaces the row's own. PagamentoDaLinha reads the row's date again
  // where it needs to identify the payment.
  r.DataPgto = g.DataPgto > 0 ? g.DataPgto : d(cDataPgto);
  r.ValorEvento = valor;
  r.VlrEventoEhPensao = i(cVlrEventoEhPensao) == 1;
  // The period of the run, not of the row; PagamentoDaLinha replaces it for payroll lines that
  // carry their own.
  r.CodigoPerCalculo = g.CodigoPerCalculo > 0 ? g.CodigoPerCalculo : g.CodigoPerCalcAg;
  r.CodigoTipoCalc = i(cCodigoTipoCalc);
  r.CompetCalculo = d(cCompetCalculo);
  r.Compet = d(cCompet);
  r.Origem = s(cOrigem);
  r.TipoServico = static_cast<std::int16_t>(r.Tipo == "T" ? 20 : 30);
  r.DataAdm = d(cDataAdm);
  r.DataDem = d(cDataDem);
  r.DataResc = d(cDataResc);
  r.PISFunc = s(cPISFunc);
  // A text that is not wholly digits, or has more than nine of them, is stored as 0.
  r.NumeroCTPS = InteiroDeTexto(s(cNumeroCTPS));
  r.NumeroRG = s(cNumeroRG);
  r.DescrCargo = s(cDescrCargo);
  r.CBO = s(cCBO);
  r.DescrCBO = s(cDescrCBO);
  // Integer division, so a remainder is dropped: 2640 gives 44 and 2650 gives 44 too.
  r.CargaHorSemanal = i(cCargaHorSemanal) / 60;
  r.DiasFaltasFerias = i(cDiasFaltasFerias);
  r.DataInicialPerAquis = d(cDataInicialPerAquis);
  r.DataFinalPerAquis = d(cDataFinalPerAquis);
  r.DataInicialFerias = d(cDataInicialFerias);
  r.DataFinalFerias = d(cDataFinalFerias);
  r.DataAbono = d(cDataAbono);
  r.DiasAbono = i(cDiasAbono);
  r.DiasFerias = i(cDiasFerias);
  r.CodigoEstab = i(cCodigoEstab);
  r.ClassifOrgan = s(cClassifOrgan);
  r.DescrOrgan = s(cDescrOrgan);
  r.CodigoSind = i(cCodigoSind);
  r.CodigoTipoContr = i(cCodigoTipoContr);
  r.TipoContr = InteiroDeTexto(s(cTipoContr));
  r.CategeSocial = static_cast<std::int16_t>(i(cCategeSocial));
  r.Logradouro = Limpo(s(cLogradouro));
  r.Endereco = Limpo(s(cEndereco));
  r.NumeroEnder = Limpo(s(cNumeroEnder));
  r.ComplEnder = Limpo(s(cComplEnder));
  r.Bairro = Limpo(s(cBairro));
  r.NomeMunic = Limpo(s(cNomeMunic));
  r.SiglaEstado = UpperCase(s(cSiglaEstado));
  // A code stored without its leading zero is completed: "1310100" gives "01310100". An empty one
  // becomes eight zeros.
  r.CEP = ZerosEsquerda(SoDigitos(s(cCEP)), 8);
  r.DDDFone = s(cDDDFone);
  r.NumeroFone = s(cNumeroFone);
  r.TipoPix = i(cTipoPix);
  r.TipoChavePix = s(cTipoChavePix);
  r.ChavePix = s(cChavePix);
  r.ChavePixQRCODE = s(cChavePixQRCode);
}

// What a payee line pays, told apart from the payee's other payments: its
// kind (the statement's TIPOEXPORTACAO) and the key of what it pays.
TnFavorecidoRemessa PagamentoDaLinha(const TnClientDataSet& ds, const TRegE& r, double valor) {
  // Builds the identity of one payment from the payee's record and the row it came from, so the
  // dataset must still be on that row. Company, kind, code, beneficiary and cents are common to
  // all; the switch adds what distinguishes two payments of the same kind to the same payee.
  // Fields a kind does not use keep their initial values.
  TnFavorecidoRemessa p;
  p.Empresa = r.CodigoEmpresa;
  p.Tipo = r.Tipo;
  p.Codigo = r.Codigo;
  p.CodigoBenef = r.CodigoBenef;
  // Rounding is needed, since a decimal value has no exact binary form: 19.99 times 100 is
  // slightly below 1999, and truncating would give 1998.
  p.Centavos = std::llround(valor * 100);
  p.TipoPagto = r.TipoExportacao;
  const int chave = ds.Fields(cChaveFonte)->AsInteger();
  p.Periodo = r.CodigoPerCalculo;
  // A null date becomes 0, and the time of day is dropped so that payments of the same day compare
  // equal.
  auto data = [&](int c) { return ds.Fields(c)->IsNull() ? 0.0 : DateOf(ds.Fields(c)->AsDateTime()); };
  switch (p.TipoPagto) {
    case tpFolha:
      if (chave > 0) p.Periodo = chave;  // the line's own period, unless two are paid together
      break;
    case tpFerias:
      // An acquisition period can be enjoyed in parts, so its start alone would not tell them
      // apart; the start of the vacation and the row's key complete the identity.
      p.DataFonte = data(cDataInicialPerAquis);
      p.DataFonte2 = data(cDataInicialFerias);
      p.SeqFonte = chave;
      break;
    case tpRescisao:
    case tpResilicao:
      p.SeqFonte = chave;
      break;
    case tpTerceiro:
      p.DataFonte = data(cCompet);
      // The row's own payment date, not r.DataPgto, which may hold the date typed for the whole
      // file.
      p.DataFonte2 = data(cDataPgto);
      break;
    case tpIntermitente:
      p.DataFonte = data(cCompet);
      p.SeqFonte = chave;
      break;
    // Other kinds are identified by the common fields and the run's period.
    default:
      break;
  }
  return p;
}

// Check digits of a CPF (11 digits) or CNPJ (14 digits), modulo 11; a
// number of one repeated digit is no registration.
bool DigitosVerificadoresConferem(const std::string& n) {
  // Expects a text of digits, 11 or 14 of them: any other length would be weighted as a CNPJ. The
  // callers check or pad the length first. An empty text ends here with false, before the size is
  // reduced by 2. A repeated digit must be refused apart because such numbers can satisfy the
  // arithmetic.
  if (n.find_first_not_of(n[0]) == std::string::npos) return false;
  const std::size_t base = n.size() - 2;
  for (std::size_t dv = 0; dv < 2; ++dv) {
    // The second round includes the first check digit in the sum, so a wrong first digit is found
    // before it is used.
    const std::size_t ate = base + dv;
    int soma = 0;
    for (std::size_t i = 0; i < ate; ++i) {
      // CPF weights 10 (11) down to 2; CNPJ weights 5 (6) down to 2, then 9 down to 2.
      const int peso = n.size() == 11 ? static_cast<int>(ate - i) + 1 : static_cast<int>((ate - 1 - i) % 8) + 2;
      soma += (n[i] - '0') * peso;
    }
    // Remainders 0 and 1 give digit 0. For the CPF base 111444777 the first sum is 162, the
    // remainder 8 and the digit 3; with that 3 included the second sum is 204, the remainder 6 and
    // the digit 5.
    const int resto = soma % 11;
    if (n[ate] - '0' != (resto < 2 ? 0 : 11 - resto)) return false;
  }
  return true;
}

// Type 1 asks for a CPF and any other for a CNPJ, so the caller calls it for types 1 and 2. Length
// and characters are tested first because the check-digit routine relies on both.
bool InscricaoConfere(int tipo, const std::string& numero) {
  const std::size_t digitos = tipo == 1 ? 11 : 14;
  if (numero.size() != digitos) return false;
  for (char c : numero)
    if (c < '0' || c > '9') return false;
  return DigitosVerificadoresConferem(numero);
}

// For a beneficiary the code column holds the employee's contract, so the beneficiary's own number
// is put before it; any type other than "P" and "T" is described as an employee.
std::string DescricaoFavorecido(const TnClientDataSet& ds) {
  const std::string tipo = ds.Fields(cTipo)->AsString();
  const std::string cod = ds.Fields(cCodigo)->AsString();
  if (tipo == "P")
    return "Beneficiário de pensão " + ds.Fields(cCodigoBenef)->AsString() + " do empregado " + cod;
  if (tipo == "T") return "Terceiro " + cod;
  return "Empregado " + cod;
}

// A payee row told apart from the others of the statement.
std::string ChaveLinha(const TnClientDataSet& ds) {
  // The bar keeps neighbouring fields apart: without it, codes 1 and 23 would give the same text
  // as 12 and 3. Value and payment date are part of the key, so two payments to one account stay
  // distinct; rows equal in all ten columns are told apart by counting, which is why the callers
  // use a multiset.
  std::string k;
  for (int c : {cCodigoEmpresa, cTipo, cCodigo, cCodigoBenef, cOrigem, cCodigoBanco, cNumeroAgencia,
                cNumeroConta, cDataPgto, cValorEvento})
    k += ds.Fields(c)->AsString() + "|";
  return k;
}

// Names the payees the clerk's "Mesmo da Empresa" (an account in another
// bank) and "Somente Sem PIX" (a PIX key) leave out: the rows of the wider
// selection `todos` that the file's selection lacks, those the run would
// have paid (the net-value limits and the zero net as the run applies them).
int AvisarDeixadosPelasEscolhas(const TmoxOGerarSalario& g, TnClientDataSet& todos,
                                TnClientDataSet* escolhidos) {
  // Subtracts the file's rows from the wider selection. Each match removes one entry, so if the
  // wider selection has a row twice and the file once, one is reported as left out. A null
  // `escolhidos` means the file selected nothing. The notice manager is used without a test, so
  // the caller must have one.
  int deixados = 0;
  std::multiset<std::string> pagos;
  if (escolhidos) {
    for (escolhidos->First(); !escolhidos->Eof(); escolhidos->Next()) pagos.insert(ChaveLinha(*escolhidos));
    // Back to the first row: GerarDados still has to walk this dataset to build the records.
    escolhidos->First();
  }
  bool tituloBanco = false, tituloPix = false;
  for (todos.First(); !todos.Eof(); todos.Next()) {
    if (auto it = pagos.find(ChaveLinha(todos)); it != pagos.end()) {
      pagos.erase(it);
      continue;
    }
    const double valor = todos.Fields(cValorEvento)->AsFloat();
    // A negative limit is switched off. Rows the run would have dropped for their amount are not
    // blamed on the clerk's choices.
    if (valor == 0 || (g.ValorLiqDe >= 0 && valor < g.ValorLiqDe) ||
        (g.ValorLiqAte >= 0 && valor > g.ValorLiqAte))
      continue;
    const int banco = todos.Fields(cCodigoBanco)->AsInteger();
    // A payee left out by both choices is reported once, under the bank. What is not in another
    // bank can be missing only because of the PIX choice, since nothing else differs between the
    // two selections.
    const bool outroBanco = g.QualBanco == 1 && banco != g.CodigoBanco;
    bool& titulo = outroBanco ? tituloBanco : tituloPix;
    if (!titulo)
      g.GerenteAviso->AddTituloMensagem(
          outroBanco
              ? "Favorecidos não incluídos no arquivo por \"Qual Banco\" = \"Mesmo da Empresa\": conta em "
                "outro banco"
              : "Favorecidos não incluídos no arquivo por \"Forma de Lançamento\" = \"Somente Sem PIX\": "
                "com chave PIX",
          ntMsgAviso);
    // Marks whichever of the two titles `titulo` refers to, so each title is added once, before
    // its first payee. Rows of the two reasons may be interleaved.
    titulo = true;
    ++deixados;
    const int empresa = todos.Fields(cCodigoEmpresa)->AsInteger();
    g.GerenteAviso->AddAviso("Empresa: " + std::to_string(empresa) + " - " + DescricaoFavorecido(todos) +
                                 " - " + todos.Fields(cNome)->AsString() + " - Banco: " +
                                 std::to_string(banco) + " - Valor: " + pl::FormatFloat("#,##0.00", valor),
                             empresa);
  }
  return deixados;
}

// The rows of the period's payroll statement read without the file's dates
// (`todos`) that the file's selection lacks: the salaries of the period the
// dates leave out, named under their title with their payment date and net
// (the net-value limits and the zero net as the run applies them); returns
// how many and their total in cents.
std::pair<int, std::int64_t> AvisarForaDoIntervalo(const TmoxOGerarSalario& g, TnClientDataSet& todos,
                                                   TnClientDataSet* escolhidos) {
  std::multiset<std::string> pagos;
  if (escolhidos) {
    for (escolhidos->First(); !escolhidos->Eof(); escolhidos->Next()) pagos.insert(ChaveLinha(*escolhidos));
    escolhidos->First();
  }
  // Periods 12 and 15 give "12 e 15" in the title; a period not given, stored as 0, is skipped.
  std::string periodos;
  for (int p : {g.CodigoPerCalcAg, g.CodigoPerCalculo})
    if (p > 0) periodos += (periodos.empty() ? "" : " e ") + std::to_string(p);
  const bool varios = g.CodigoPerCalcAg > 0 && g.CodigoPerCalculo > 0;
  int fora = 0;
  std::int64_t centavos = 0;
  for (todos.First(); !todos.Eof(); todos.Next()) {
    if (auto it = pagos.find(ChaveLinha(todos)); it != pagos.end()) {
      pagos.erase(it);
      continue;
    }
    const double valor = todos.Fields(cValorEvento)->AsFloat();
    if (valor == 0 || (g.ValorLiqDe >= 0 && valor < g.ValorLiqDe) ||
        (g.ValorLiqAte >= 0 && valor > g.ValorLiqAte))
      continue;
    // Counting does not depend on the notices: without a manager the rows are still counted and
    // summed below.
    if (g.GerenteAviso) {
      if (fora == 0)
        g.GerenteAviso->AddTituloMensagem(
            std::string("Favorecidos não incluídos no arquivo: salários ") +
                (varios ? "dos períodos " : "do período ") + periodos +
                " com data de pagamento fora das datas do arquivo (" +
                FormatDateTime("dd/mm/yyyy", g.DataInicial) + " a " +
                FormatDateTime("dd/mm/yyyy", g.DataFinal) +
                "); exporte-os num arquivo cujas datas alcancem a data de pagamento deles",
            ntMsgErro);
      const int empresa = todos.Fields(cCodigoEmpresa)->AsInteger();
      g.GerenteAviso->AddAviso(
          "Empresa: " + std::to_string(empresa) + " - " + DescricaoFavorecido(todos) + " - " +
              todos.Fields(cNome)->AsString() + " - Pagamento: " +
              (todos.Fields(cDataPgto)->IsNull()
                   ? std::string("sem data")
                   : FormatDateTime("dd/mm/yyyy", todos.Fields(cDataPgto)->AsDateTime())) +
              " - Valor: " + pl::FormatFloat("#,##0.00", valor),
          empresa);
    }
    ++fora;
    // Each net is rounded to cents before it is added, so the total carries no accumulated binary
    // fractions.
    centavos += std::llround(valor * 100);
  }
  return {fora, centavos};
}

}  // namespace

namespace {

// An empty text passes, so the callers must test the number of digits or emptiness themselves.
bool SoCaracteres(std::string_view t, std::string_view permitidos) {
  for (char c : t)
    if (!((c >= '0' && c <= '9') || permitidos.find(c) != std::string_view::npos)) return false;
  return true;
}

std::string Digitos(std::string_view t) {
  std::string d;
  for (char c : t)
    if (c >= '0' && c <= '9') d += c;
  return d;
}

// Changes the letters A to Z alone. An accented letter keeps its bytes and is refused later by the
// e-mail and UUID forms.
std::string Minusculas(std::string_view t) {
  std::string r(t);
  for (char& c : r)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return r;
}

bool EmailBemFormado(const std::string& e) {
  // The directory's form: at most 77 characters, one "@", a local part of
  // letters, digits and its symbols, a domain of dot-separated labels.
  const std::size_t arroba = e.find('@');
  if (e.size() > 77 || arroba == std::string::npos || arroba == 0 ||
      e.find('@', arroba + 1) != std::string::npos)
    return false;
  // Both views point into `e` and copy nothing; they are valid while the string is.
  const std::string_view local(e.data(), arroba), dominio(e.data() + arroba + 1, e.size() - arroba - 1);
  for (char c : local)
    if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
          std::string_view(".!#$&'*+/=?^_`{|}~-").find(c) != std::string_view::npos))
      return false;
  // The local part is not empty, because an "@" at position 0 was refused above, so front and back
  // can be read.
  if (local.front() == '.' || local.back() == '.' || local.find("..") != std::string_view::npos) return false;
  if (dominio.find('.') == std::string_view::npos) return false;
  std::size_t ini = 0;
  // The comparison includes the end of the domain so that a trailing dot is noticed: for "a." the
  // second turn starts at 2, the size, finds an empty label and refuses it. For "a.com" the start
  // goes from 0 to 2 and then to 6, past the end.
  while (ini <= dominio.size()) {
    std::size_t fim = dominio.find('.', ini);
    if (fim == std::string_view::npos) fim = dominio.size();
    const std::string_view rotulo = dominio.substr(ini, fim - ini);
    if (rotulo.empty() || rotulo.front() == '-' || rotulo.back() == '-') return false;
    for (char c : rotulo)
      if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-')) return false;
    ini = fim + 1;
  }
  return true;
}

// Restores the zeros lost when the CPF became a number: 1234567890 gives "01234567890". Zero and
// negative values give eleven zeros.
std::string Cpf11(std::int64_t cpf) {
  std::string t = std::to_string(cpf < 0 ? 0 : cpf);
  if (t.size() < 11) t.insert(0, 11 - t.size(), '0');
  return t;
}

// Takes lower-case hexadecimal digits only, so ConferirChavePix lowers the key before calling it.
bool Uuid(const std::string& t) {
  if (t.size() != 36) return false;
  for (std::size_t i = 0; i < t.size(); ++i) {
    const bool hifen = i == 8 || i == 13 || i == 18 || i == 23;
    // One comparison refuses both a missing hyphen in its place and a hyphen anywhere else.
    if (hifen != (t[i] == '-')) return false;
    if (!hifen && !((t[i] >= '0' && t[i] <= '9') || (t[i] >= 'a' && t[i] <= 'f'))) return false;
  }
  return true;
}

}  // namespace

TnChavePixConferida ConferirChavePix(std::string_view forma, std::string_view chave,
                                     std::int64_t cpfFavorecido) {
  // A filled Erro means the key cannot be used; a filled Aviso goes with a usable key that
  // deserves a look. Callers must test Erro and not an empty Chave, because for e-mail and random
  // keys Chave is filled before the form is checked.
  TnChavePixConferida r;
  const std::string t = Trim(std::string(chave));
  if (t.empty()) {
    r.Erro = "a chave está vazia";
    return r;
  }
  if (forma == "01") {
    // A plus sign is accepted in the first position alone, so the search for another starts at the
    // second character.
    if (!SoCaracteres(t, " ()-+") || t.find('+', 1) != std::string::npos) {
      r.Erro = "o telefone tem caracteres que não são dígitos";
      return r;
    }
    // "(11) 90000-0000" gives 11900000000, eleven digits without a country code, and ends as
    // "+5511900000000".
    std::string d = Digitos(t);
    if (t[0] == '+') {
      if (d.rfind("55", 0) != 0) {
        r.Erro = "o telefone não é do Brasil (+55)";
        return r;
      }
      d.erase(0, 2);
    } else if ((d.size() == 12 || d.size() == 13) && d.rfind("55", 0) == 0) {
      // Without a plus sign, 55 is taken as the country code only when 12 or 13 digits leave 10 or
      // 11 after it. In a number of 10 or 11 digits it is the area code and stays.
      d.erase(0, 2);
    }
    if (d.size() != 10 && d.size() != 11) {
      r.Erro = "o telefone não tem o código de área e o número (10 ou 11 dígitos depois do +55)";
      return r;
    }
    // Refuses an area code with a zero in either digit; other codes are not looked up.
    if (d[0] == '0' || d[1] == '0') {
      r.Erro = "o código de área " + d.substr(0, 2) + " do telefone não existe";
      return r;
    }
    r.Chave = "+55" + d;
    return r;
  }
  if (forma == "02") {
    r.Chave = Minusculas(t);
    if (!EmailBemFormado(r.Chave)) r.Erro = "o e-mail não é um endereço bem formado";
    return r;
  }
  if (forma == "03") {
    const std::string d = Digitos(t);
    if (!SoCaracteres(t, " .-/") || (d.size() != 11 && d.size() != 14)) {
      r.Erro = "a chave não é um CPF (11 dígitos) nem um CNPJ (14 dígitos)";
      return r;
    }
    // The length is known to be 11 or 14 here, and it alone decides which kind of registration the
    // key is.
    const bool cpf = d.size() == 11;
    if (!DigitosVerificadoresConferem(d)) {
      r.Erro = std::string("os dígitos verificadores do ") + (cpf ? "CPF " : "CNPJ ") + d + " não conferem";
      return r;
    }
    // The key goes to the file as bare digits. A CNPJ gives a notice in every case; a CPF does so
    // when it differs from the payee's, which is padded to 11 digits first. Either way the key
    // remains usable.
    r.Chave = d;
    if (!cpf)
      r.Aviso = "a chave é o CNPJ " + d +
                ", de uma empresa, e não o CPF do favorecido: o banco paga o dono da chave";
    else if (const std::string proprio = Cpf11(cpfFavorecido); d != proprio)
      r.Aviso = "a chave é o CPF " + d + ", que não é o do favorecido (CPF " + proprio +
                "): o banco paga o dono da chave";
    return r;
  }
  if (forma == "04") {
    r.Chave = Minusculas(t);
    if (!Uuid(r.Chave))
      r.Erro = "a chave aleatória não é um UUID (32 dígitos hexadecimais em grupos de 8-4-4-4-12)";
    return r;
  }
  // Reached by any form other than the four above, an empty one included.
  r.Erro = "o tipo da chave não é conhecido";
  return r;
}

namespace {

// Names for the message about a type without a form of posting; the caller has already limited the
// type to 1 through 6.
const char* NomeTipoConta(int tipo) {
  switch (tipo) {
    case 1:
      return "Conta Corrente";
    case 2:
      return "Poupança";
    case 3:
      return "TED";
    case 4:
      return "Conta/Cartão Salário";
    case 5:
      return "Conta Eletrônica";
    case 6:
      return "Cheque";
    default:
      return "";
  }
}

// Why the bank would refuse the payee's credit, the reasons joined by "; "
// ("" when it would take it). `cpf` is the payee's CPF column as stored,
// `tipoRegistrado` the account type registered (before another bank's
// account went to the transfers' type 3).
std::string MotivosForaDoArquivo(const TmoxOGerarSalario& g, const TRegE& r, const std::string& cpf,
                                 int tipoRegistrado) {
  // All reasons are collected instead of stopping at the first, so the clerk can correct the
  // register in one go. It must run after the bank's ISPB code and the final account type are in
  // the record.
  std::vector<std::string> m;
  // A PIX by key needs no account data. (A cheque goes with the payee's
  // account too: not every layout writes it as a cheque.)
  const bool porChave = g.ConferirChavesPix && FormaComChavePix(FormaIniciacaoPix(r));
  // A type outside 1 to 6 is reported as missing when account data is needed, and the layout is
  // then not asked for a form, which would add a second reason for the same fault.
  const bool tipoOferecido = r.TipoConta >= 1 && r.TipoConta <= 6;
  if (!porChave) {
    const std::string conta = Trim(r.NumeroConta);
    // Catches the "0" put in place of an empty account and any number made of zeros.
    if (conta.find_first_not_of('0') == std::string::npos) m.push_back("sem número de conta");
    // The digit is checked with the type registered, because an account of another bank may by now
    // carry type 3, which says nothing about the kind of account it is.
    if (Trim(r.DigitoConta).empty())
      m.push_back("conta sem dígito verificador");
    else if (const std::string x = MotivoDigitoConta(r.CodigoBanco, r.NumeroAgencia, r.NumeroConta,
                                                     r.DigitoConta, tipoRegistrado);
             !x.empty())
      m.push_back(x);
    // Banco do Brasil's and Bradesco's agencies carry a check digit (a PIX
    // by account data goes without it); one registered is checked.
    if (Trim(r.DigitoAgencia).empty()) {
      // A missing agency digit matters only for banks that use one and outside PIX runs; a digit
      // that is present is checked in both.
      if (!g.ConferirChavesPix && AgenciaComDigito(r.CodigoBanco))
        m.push_back("agência sem dígito verificador em Agências Bancárias");
    } else if (const std::string x = MotivoDigitoAgencia(r.CodigoBanco, r.NumeroAgencia, r.DigitoAgencia);
               !x.empty()) {
      m.push_back(x + " (Agências Bancárias)");
    }
    if (!tipoOferecido) m.push_back("sem tipo de conta");
    if (g.ExigirIspb) {
      // An ISPB that is no ISPB would send the credit to no bank, or to
      // Banco do Brasil's (00000000).
      if (Trim(r.CodigoISPB).empty())
        m.push_back("o banco " + std::to_string(r.CodigoBanco) +
                    " não tem código ISPB cadastrado, pelo qual o PIX por dados da conta chega a ele");
      else if (const std::string x = MotivoIspb(r.CodigoBanco, r.CodigoISPB); !x.empty())
        m.push_back(x + ", pelo qual o PIX por dados da conta chega a ele");
    }
  }
  // Optional: without a function from the layout no form is checked. An empty answer or "00" means
  // the layout has no form for the type.
  if (g.FormaDoLeiaute && tipoOferecido) {
    const std::string forma = g.FormaDoLeiaute(r);
    if (forma.empty() || forma == "00")
      m.push_back("o tipo de conta " + std::to_string(r.TipoConta) + " (" + NomeTipoConta(r.TipoConta) +
                  ") não tem forma de lançamento neste leiaute");
  }
  // The bank credits the account's holder: a third party may be a firm (CNPJ).
  const std::string d = SoDigitos(cpf);
  // Leading zeros may be lost in the column, so length decides: a third party with 13 digits is
  // padded to 14 and checked as a CNPJ, one with 10 is padded to 11 and checked as a CPF.
  // Employees and beneficiaries are held to a CPF.
  const bool cnpj = r.Tipo == "T" && d.size() > 11;
  const std::size_t digitos = cnpj ? 14 : 11;
  // Reads the stored text and not the converted number, in which a missing CPF would be 0. The
  // size is compared before the padding is computed, since the unsigned subtraction would wrap for
  // a number that is too long.
  if (d.empty())
    m.push_back("sem CPF");
  else if (d.size() > digitos || !DigitosVerificadoresConferem(std::string(digitos - d.size(), '0') + d))
    m.push_back(std::string(cnpj ? "CNPJ " : "CPF ") + d + " com dígitos verificadores que não conferem");
  std::string r2;
  for (const std::string& x : m) r2 += (r2.empty() ? "" : "; ") + x;
  return r2;
}

}  // namespace

// Works in a fixed order: selections, agreement and header, date notices, payee statement, the two
// comparisons that name payees left out, payslip events, and then one record per payee that passes
// every test. The caller owns the result; counters, totals and statement texts stay in the
// generator's fields. An exception or a cancellation may leave those fields partly filled, so they
// are meaningful after a normal return.
std::unique_ptr<TArqSal> TmoxOGerarSalario::GerarDados() {
  FSQLFavorecidos.clear();
  FSQLEventos.clear();
  // Selections and the order list are checked before anything runs.
  TMontagem m(*this);
  // A bad list stops the run even for bank 212, whose fixed order would not use it.
  const std::string ordem = OrdemValidada(Ordenar);

  auto arq = std::make_unique<TArqSal>();
  arq->GerarValor = GerarValor;

  // The agreement of the paying account fills the header; without one (and
  // not validating) the header keeps its initial values.
  {
    // The paying account belongs either to the establishment or, with an other-company code, to
    // that company's own bank agreement. Both are looked up by bank, agency and account, so one
    // wrong part gives an empty result.
    std::unique_ptr<TnClientDataSet> ag =
        CodigoEmpEmp < 1
            ? ExecutarSQL("EstabAgencia01",
                          VarArrayOf({CodigoEmpresa, CodigoEstab, CodigoBanco, AgenciaEmpresa, CodigoConta}))
            : ExecutarSQL(
                  "OutraEmpresaAgenciaBanco01",
                  VarArrayOf({NSA, CodigoEmpresa, CodigoEmpEmp, CodigoBanco, AgenciaEmpresa, CodigoConta}));
    if (!ag->Eof()) {
      PreencherCabecalho(*arq, *ag);
      // The file carries the number the run was given (a re-send the number
      // of the file it repeats), not the account's last one.
      if (NSA > 0) arq->NumeroSeqArq = NSA;
      // Names the paying side at the start of the error messages that follow.
      const std::string quem = CodigoEmpEmp < 1 ? "Estabelecimento " + std::to_string(CodigoEstab)
                                                : "Outra Empresa " + std::to_string(CodigoEmpEmp);
      // The files write the type at the position the bank reads the number
      // by: a CPF type with a CNPJ would send the company as a person.
      if ((arq->TipoInscr == 1 || arq->TipoInscr == 2) &&
          !InscricaoConfere(arq->TipoInscr, arq->InscrFederal)) {
        // Types other than 1 and 2 are not tested. The number was already reduced to digits, so
        // what fails here is the length or the check digits, not the punctuation.
        throw Exception(quem + " - " + arq->NomeEstab + ": o tipo de inscrição " +
                        std::to_string(arq->TipoInscr) + (arq->TipoInscr == 1 ? " (CPF)" : " (CNPJ)") +
                        " não confere com a inscrição federal \"" + arq->InscrFederal + "\" (" +
                        (arq->TipoInscr == 1 ? "um CPF válido tem 11 dígitos" : "um CNPJ válido tem 14 dígitos") +
                        "). Arquivo não gerado.");
      }
      // Applies when the layout asks for the agreement number; for others an empty one goes
      // through.
      if (ExigirConvenio && Trim(arq->NumeroContrato).empty()) {
        throw Exception(quem + " - " + arq->NomeEstab + ": a conta " + std::to_string(AgenciaEmpresa) + "/" +
                        CodigoConta + " do banco " + std::to_string(CodigoBanco) +
                        " não tem o convênio (número do contrato com o banco) cadastrado, pelo qual o banco "
                        "identifica a empresa no arquivo. Arquivo não gerado.");
      }
      // The headers name the account the bank debits by its agency, its
      // number and their digits: without a digit, or with one its bank's
      // rule does not give, the bank cannot tell the account and refuses
      // the whole file.
      {
        const std::string banco = " do banco " + std::to_string(CodigoBanco);
        const std::string conta = "a conta " + std::to_string(AgenciaEmpresa) + "/" + CodigoConta + banco;
        const std::string agencia = "a agência " + std::to_string(AgenciaEmpresa) + banco;
        // Holds the first problem found, and stays empty when there is none. The account comes
        // before the agency, and a missing digit before a wrong one, so that an empty account
        // digit is reported as missing and not as a mismatch.
        std::string falta;
        if (arq->DigitoConta.empty()) {
          falta = conta + " não tem o dígito verificador cadastrado";
        } else if (const std::string x =
                       MotivoDigitoConta(CodigoBanco, AgenciaEmpresa, CodigoConta, arq->DigitoConta);
                   !x.empty()) {
          falta = conta + ": " + x;
        } else if (arq->DigitoAgencia.empty() && AgenciaComDigito(CodigoBanco)) {
          // An empty agency digit is a fault only for banks whose agencies carry one; for the rest
          // the chain goes on to the rule for the digit itself.
          falta = agencia + " não tem o dígito verificador cadastrado em Agências Bancárias";
        } else if (const std::string y = MotivoDigitoAgencia(CodigoBanco, AgenciaEmpresa, arq->DigitoAgencia);
                   !y.empty()) {
          falta = agencia + ": " + y + " (Agências Bancárias)";
        }
        if (!falta.empty())
          throw Exception(
              quem + " - " + arq->NomeEstab + ": " + falta +
              "; por ele o banco identifica a conta a debitar, e recusaria o arquivo. Arquivo não "
              "gerado.");
      }
      arq->CodigoEmpresa = CodigoEmpresa;
      arq->CodigoEstab = CodigoEstab;
      arq->CodigoBanco = CodigoBanco;
      arq->AgenciaEmpresa = AgenciaEmpresa;
      arq->CodigoConta = CodigoConta;
      arq->DataPgto = DataPgto;
      arq->DataGerac = DataGerac;
      // The company's name comes from its own register, since the agreement query supplies the
      // establishment's name.
      auto emp = ExecutarSQL("SELECT NOMEEMPRESA FROM EMPRESA WHERE CODIGOEMPRESA = :PCODIGOEMPRESA",
                             Variant(CodigoEmpresa));
      if (!emp->Eof()) arq->NomeEmpresa = Limpo(emp->Fields(0)->AsString());
    } else if (ValidarBanco) {
      // With ValidarBanco off the run continues, so a report can be made for an account without an
      // agreement.
      throw Exception("Agência/Conta da Empresa não encontradas");
    }
  }

  // A payment date typed on a holiday of the establishment's table: the
  // bank credits on the next business day, or refuses the file.
  if (DataPgto > 0 && GerenteAviso) {
    // A notice and nothing more: the date is kept and the run goes on. No typed date, stored as 0,
    // means each payee keeps the date of the row, and there is nothing to test.
    auto f = ExecutarSQL("Feriado06", VarArrayOf({CodigoEmpresa, CodigoEstab, Variant::FromDate(DataPgto)}));
    if (!f->Eof()) {
      const std::string tabela = Trim(f->Fields(1)->AsString());
      GerenteAviso->AddTituloMensagem("Data de pagamento em feriado", ntMsgAviso);
      GerenteAviso->AddAviso(
          "A data de pagamento " + FormatDateTime("dd/mm/yyyy", DataPgto) + " é feriado (" +
              Trim(f->Fields(2)->AsString()) + ") na tabela de feriados " + f->Fields(0)->AsString() +
              (tabela.empty() ? "" : " (" + tabela + ")") + " do estabelecimento " +
              std::to_string(CodigoEstab) +
              ": o banco não credita em feriado. Confira a data antes de enviar o arquivo.",
          CodigoEmpresa);
    }
  }

  // A payment date on a Saturday or a Sunday: the bank credits on the next
  // business day, or refuses the file, as on a holiday.
  if (DataPgto > 0 && GerenteAviso) {
    const int dia = DayOfWeek(DataPgto);
    if (dia == 1 || dia == 7) {
      GerenteAviso->AddTituloMensagem("Data de pagamento em fim de semana", ntMsgAviso);
      GerenteAviso->AddAviso("A data de pagamento " + FormatDateTime("dd/mm/yyyy", DataPgto) + " é " +
                                 (dia == 1 ? "um domingo" : "um sábado") +
                                 ": o banco não credita em fim de semana. Confira a data antes de enviar o "
                                 "arquivo.",
                             CodigoEmpresa);
    }
  }

  // The payee statement, kind by kind in the order 1, 2, 5, 3, 4, 6; the
  // other-company checks (verificar) run once, with the clerk's selection.
  const bool comPensao = PensaoJud == nepFuncEPensao || PensaoJud == nepSomentePensao;
  // Builds one statement from a set of conditions, a list of kinds and the decision to run the
  // checks. It is used up to three times: for the file, for the wider selection and for the whole
  // period. With `verificar` it is not a pure text builder: the checks run queries, add notices
  // and may cancel the run before the payee statement is executed.
  auto montar = [&](const TMontagem& m, bool verificar, const std::string& tipos) {
    std::string sql;
    // The separator goes in front of every part but the first. "union all" keeps equal rows, which
    // may be two real payments of the same amount; a plain union would merge them.
    auto juntar = [&](const std::string& parte) {
      if (!sql.empty()) sql += " union all ";
      sql += parte;
    };
    const std::string periodoFPC = m.Periodos("FPC.CODIGOPERCALCULO");
    for (char tipo : std::string("125346")) {
      if (!Escolhido(tipos, tipo)) continue;
      switch (tipo) {
        case '1': {
          const std::string cond = m.Empresa("F.CODIGOEMPRESA") + m.Filtro("F.CODIGOFUNCCONTR", m.contratos) +
                                   m.Comuns("F", "FPC.CODIGOSIND") + periodoFPC + m.SoPensao();
          if (m.outraEmpresa) {
            // The statement has the period in two tables. When no period was chosen, the second is
            // tied to the first by this comparison; without it, a net of one period could be
            // joined to the payment of another.
            const std::string per = m.Periodos("CR.CODIGOPERCALCULO");
            juntar(Texto("PagtoSalario02",
                         {cond, per.empty() ? " AND CR.CODIGOPERCALCULO = FPC.CODIGOPERCALCULO" : per,
                          m.Filtro("CR.CODIGOOUTEMP", m.outrasEmp)}));
          } else {
            const std::string per = m.Periodos("CE.CODIGOPERCALCULO");
            juntar(Texto("PagtoSalario01",
                         {cond, per.empty() ? " AND CE.CODIGOPERCALCULO = FPC.CODIGOPERCALCULO" : per}));
          }
          // Pensions have their own select, with the bank data taken from PJ. It leaves out
          // SoPensao, since these are the rows a pension-only run wants.
          if (comPensao)
            juntar(Texto("PagtoSalario03",
                         {m.Empresa("PJ.CODIGOEMPRESA") + m.Filtro("PJ.CODIGOFUNCCONTR", m.contratos) +
                          m.Comuns("PJ", "FPC.CODIGOSIND") + periodoFPC}));
          if (verificar) {
            // Payroll checks give notices and let the run continue; the vacation and third-party
            // ones can end it.
            CalculoMensalOutEmpValor(CodigoEmpEmp);
            CalculoMensalOutEmpTabela(CodigoEmpEmp);
          }
          break;
        }
        case '2': {
          // Two intervals that touch: the history must start before or during the vacation and
          // must be open, or end during or after it. For a vacation from day 10 to day 20, a
          // history from day 15 with no end qualifies, and one that ended on day 5 does not.
          const std::string cobre =
              "(FO.DATAINICIAL <= RF.DATAINICIALFERIAS OR FO.DATAINICIAL BETWEEN RF.DATAINICIALFERIAS AND "
              "RF.DATAFINALFERIAS) AND (FO.DATAFINAL IS NULL OR FO.DATAFINAL >= RF.DATAFINALFERIAS OR "
              "FO.DATAFINAL "
              "BETWEEN RF.DATAINICIALFERIAS AND RF.DATAFINALFERIAS)";
          juntar(Texto("PagtoSalario04",
                       {m.Empresa("RF.CODIGOEMPRESA") + m.Filtro("RF.CODIGOFUNCCONTR", m.contratos) +
                        m.Comuns("F", "FS.CODIGOSIND") + m.HistoricoOutraEmpresa(cobre) + m.SoPensao()}));
          if (comPensao)
            juntar(Texto("PagtoSalario05",
                         {m.Empresa("PJ.CODIGOEMPRESA") + m.Filtro("PJ.CODIGOFUNCCONTR", m.contratos) +
                          m.Comuns("PJ", "FS.CODIGOSIND")}));
          if (verificar) {
            FeriasOutEmp(CodigoEmpEmp);
            FeriasOutEmpTabela(CodigoEmpEmp);
          }
          break;
        }
        case '5': {
          const std::string cobre =
              "(FO.DATAINICIAL <= RI.DATAPGTO OR (FO.DATAINICIAL BETWEEN :PDATAINICIAL AND :PDATAFINAL AND "
              "(FO.DATAFINAL IS NULL OR FO.DATAFINAL >= :PDATAFINAL)) OR FO.DATAFINAL BETWEEN :PDATAINICIAL "
              "AND "
              ":PDATAFINAL)";
          juntar(Texto("PagtoSalario06",
                       {m.Empresa("RI.CODIGOEMPRESA") + m.Filtro("RI.CODIGOFUNCCONTR", m.contratos) +
                        m.Comuns("F", "FS.CODIGOSIND") + m.HistoricoOutraEmpresa(cobre) + m.SoPensao()}));
          if (comPensao)
            juntar(Texto("PagtoSalario07",
                         {m.Empresa("PJ.CODIGOEMPRESA") + m.Filtro("PJ.CODIGOFUNCCONTR", m.contratos) +
                          m.Comuns("PJ", "FS.CODIGOSIND")}));
          break;
        }
        case '3': {
          // Either the terminations of the chosen settlement or those with none, so ordinary and
          // settlement terminations are not mixed in one file.
          const std::string dissidio = CodigoDissidio > 0 ? " AND R.CODIGOSINDDISSIDIOEMP = :PCODIGODISSIDIO"
                                                          : " AND R.CODIGOSINDDISSIDIOEMP IS NULL";
          const std::string cond = m.Empresa("R.CODIGOEMPRESA") + m.Filtro("R.CODIGOFUNCCONTR", m.contratos) +
                                   m.Comuns("F", "FS.CODIGOSIND") + dissidio + m.SoPensao();
          if (m.outraEmpresa)
            juntar(Texto("PagtoSalario09", {cond, m.Filtro("RR.CODIGOOUTEMP", m.outrasEmp)}));
          else
            juntar(Texto("PagtoSalario08", {cond}));
          if (comPensao)
            juntar(Texto("PagtoSalario10",
                         {m.Empresa("PJ.CODIGOEMPRESA") + m.Filtro("PJ.CODIGOFUNCCONTR", m.contratos) +
                          m.Comuns("PJ", "FS.CODIGOSIND")}));
          if (verificar) {
            RescisaoOutEmpValor(CodigoEmpEmp);
            RescisaoOutEmpTabela(CodigoEmpEmp);
          }
          break;
        }
        case '4': {
          // An other company's run pays only the third parties it pays.
          const std::string outra = CodigoEmpEmp >= 1 ? " AND TP.CODIGOOUTEMP = :PCODIGOEMPEMP" : "";
          // Third parties have no employment contract, so the shared conditions of Comuns are
          // replaced by these on their own tables. The PIX choice and the employee selection do
          // not touch them.
          const std::string comum = m.Empresa("TP.CODIGOEMPRESA") + m.Filtro("TP.CODIGOTERC", m.terceiros) +
                                    m.Filtro("TP.NUMERORPA", m.rpas) + m.Filtro("TP.CODIGOESTAB", m.estabs) +
                                    m.Filtro("TP.CLASSIFORGAN", m.organs, tiString) +
                                    m.Filtro("T.CODIGOTIPOCONTR", m.tiposContr) + outra;
          // Two selects with the same restrictions, except for the row whose account type and bank
          // are tested.
          juntar(Texto("PagtoSalario11", {comum + m.Filtro("TB.TIPOCONTA", m.tiposConta) + m.Bancos("TB")}));
          juntar(Texto("PagtoSalario12", {comum + m.Filtro("TP.TIPOCONTA", m.tiposConta) + m.Bancos("TP")}));
          if (verificar) {
            TerceirosOutEmp(CodigoEmpEmp);
            TerceirosOutEmpTabela(CodigoEmpEmp);
          }
          break;
        }
        case '6': {
          const std::string cobre =
              "(FO.DATAINICIAL <= RE.DATAPGTO OR (FO.DATAINICIAL BETWEEN :PDATAINICIAL AND :PDATAFINAL AND "
              "(FO.DATAFINAL IS NULL OR FO.DATAFINAL >= :PDATAFINAL)) OR FO.DATAFINAL BETWEEN :PDATAINICIAL "
              "AND "
              ":PDATAFINAL)";
          juntar(Texto("PagtoSalario13",
                       {m.Empresa("RE.CODIGOEMPRESA") + m.Filtro("RE.CODIGOFUNCCONTR", m.contratos) +
                        m.Comuns("F", "FS.CODIGOSIND") + m.HistoricoOutraEmpresa(cobre) + m.SoPensao()}));
          if (comPensao)
            juntar(Texto("PagtoSalario14",
                         {m.Empresa("PJ.CODIGOEMPRESA") + m.Filtro("PJ.CODIGOFUNCCONTR", m.contratos) +
                          m.Comuns("PJ", "FS.CODIGOSIND")}));
          break;
        }
      }
    }

    if (!sql.empty()) {
      // Positions count from 1. Bank 212 overrides even the order typed by the clerk; the typed
      // order comes next, and the last two are defaults. All the built-in orders begin with
      // company and account type, so payees of one type come together. After that, 212 sorts by
      // calculation type (53), the four listed banks by value (14), and the rest end with the
      // origin (29).
      if (CodigoBanco == 212)
        sql += " order by 1, 5, 53, 3, 2";
      else if (!ordem.empty())
        sql += " order by " + ordem;
      else if (CodigoBanco == 1 || CodigoBanco == 237 || CodigoBanco == 341 || CodigoBanco == 756)
        sql += " order by 1, 5, 14, 3, 2";
      else
        sql += " order by 1, 5, 3, 2, 29";
      // The texts carry the zero date as the database's literal already.
      sql = StringReplace(sql, "'30.12.1899'", "DATE '1899-12-30'");
    }
    return sql;
  };
  // A report skips the other-company checks, so it is not cancelled by them.
  FSQLFavorecidos = montar(m, !Relatorio, GerarValor);
  std::string sqlSemEscolhas;
  // Needed only when a choice may really have removed someone and there is a manager to receive
  // the names. For Banco 30341 the form of posting has no effect in Pix, so that choice alone does
  // not ask for a second statement. Without this statement DeixadosPelasEscolhas stays 0.
  if ((QualBanco == 1 || (FormaLancamento == 1 && Banco != 30341)) && GerenteAviso) {
    TMontagem todos(*this);
    todos.semEscolhas = true;
    sqlSemEscolhas = montar(todos, false, GerarValor);
  }
  // The period given is the one whose net the file pays: its salaries read
  // without the file's dates, to name those the dates leave out.
  const std::string sqlPeriodoInteiro =
      Escolhido(GerarValor, '1') && (CodigoPerCalculo != 0 || CodigoPerCalcAg != 0) ? montar(m, false, "1")
                                                                                    : "";

  // One set of parameters serves the payee statements and the events; each text uses the part it
  // needs.
  TParams params;
  params.Add("PDATAINICIAL").SetAsDate(DataInicial);
  params.Add("PDATAFINAL").SetAsDate(DataFinal);
  params.Add("PCODIGOEMPRESA").SetAsInteger(CodigoEmpresa);
  params.Add("PCODIGOBANCO").SetAsInteger(CodigoBanco);
  params.Add("PAGENCIAFUNC").SetAsInteger(AgenciaFunc);
  params.Add("PCODIGOPERCALCAG").SetAsInteger(CodigoPerCalcAg);
  params.Add("PCODIGOPERCALCULO").SetAsInteger(CodigoPerCalculo);
  // Tells the SQL that the two periods are paid as one; with a single period it is 0.
  params.Add("PTIPOCALCAGRUPADO").SetAsInteger(CodigoPerCalcAg != 0 && CodigoPerCalculo != 0 ? 1 : 0);
  params.Add("PCODIGODISSIDIO").SetAsInteger(CodigoDissidio);
  params.Add("PCODIGOEMPEMP").SetAsInteger(CodigoEmpEmp);

  std::unique_ptr<TnClientDataSet> fav;
  // No kind selected gives no statement and a null dataset, which is why the code below tests
  // `fav` before using it.
  if (!FSQLFavorecidos.empty()) fav = ExecutarSQL(FSQLFavorecidos, params);
  Lidos = fav ? fav->RecordCount() : 0;
  // The counters belong to the object, so a second run has to start them again.
  LiquidoZerado = ForaDosLimites = SemAgencia = DeixadosPelasEscolhas = 0;
  ForaDoIntervalo = 0;
  ValorForaDoIntervalo = 0;
  if (!sqlSemEscolhas.empty()) {
    std::unique_ptr<TnClientDataSet> todos = ExecutarSQL(sqlSemEscolhas, params);
    // This reads through the file's rows and leaves the dataset on the first one again.
    DeixadosPelasEscolhas = AvisarDeixadosPelasEscolhas(*this, *todos, fav.get());
  }
  if (!sqlPeriodoInteiro.empty()) {
    TParams semDatas;
    // A copy, because the original parameters with the file's dates are still needed for the
    // events.
    for (int i = 0; i < params.Count(); ++i)
      semDatas.Add(params[i].Name(), params[i].DataType()).SetValue(params[i].Value());
    // The interval is made wide enough to let through any plausible payment date; the rest of the
    // selection stays the same, so what the file lacks is due to its dates.
    semDatas.ParamByName("PDATAINICIAL").SetAsDate(EncodeDate(1900, 1, 1));
    semDatas.ParamByName("PDATAFINAL").SetAsDate(EncodeDate(2999, 12, 31));
    std::unique_ptr<TnClientDataSet> periodo = ExecutarSQL(sqlPeriodoInteiro, semDatas);
    const auto [fora, centavos] = AvisarForaDoIntervalo(*this, *periodo, fav.get());
    ForaDoIntervalo = fora;
    ValorForaDoIntervalo = static_cast<double>(centavos) / 100;
  }

  // Payslip events, indexed by payee.
  std::map<std::tuple<int, int, int>, std::vector<TRegEv>> eventos;
  const bool mensal = Escolhido(GerarValor, '1'), ferias = Escolhido(GerarValor, '2');
  // Payslip events exist for payroll and vacation here, and are not read when there is no payee to
  // receive them.
  if (fav && !fav->Eof() && GerarEventos && (mensal || ferias)) {
    auto condEv = [&](bool comPeriodo) {
      // These conditions are fewer than those of the payee statement, with no place, union or PIX
      // among them. Events of employees outside the file may therefore be read; they stay unused,
      // because the records look events up by payee.
      return m.Empresa("F.CODIGOEMPRESA") + m.Filtro("F.CODIGOFUNCCONTR", m.contratos) +
             m.Filtro("F.TIPOCONTA", m.tiposConta) + m.Bancos("F") +
             (comPeriodo ? m.Periodos("CE.CODIGOPERCALCULO") : "");
    };
    std::string sqlEv;
    if (mensal) sqlEv = Texto("PagtoSalarioEvento01", {condEv(true)});
    if (ferias)
      sqlEv += (sqlEv.empty() ? "" : "\r\n union all \r\n") + Texto("PagtoSalarioEvento02", {condEv(false)});
    sqlEv += "\r\n order by 1, 2, 12, 8, 4";
    FSQLEventos = sqlEv;
    auto ev = ExecutarSQL(sqlEv, params);
    for (; !ev->Eof(); ev->Next()) {
      TRegEv e;
      e.TipoExportacao = static_cast<std::uint8_t>(ev->Fields(12)->AsInteger());
      e.CodigoEmpresa = ev->Fields(0)->AsInteger();
      e.CodigoFuncContr = ev->Fields(1)->AsInteger();
      e.CodigoEvento = ev->Fields(3)->AsInteger();
      e.DescrEvento = ev->Fields(4)->AsString();
      e.CodigoEstrut = ev->Fields(5)->AsString();
      e.TipoReferEvento = static_cast<std::uint8_t>(ev->Fields(6)->AsInteger());
      e.TipoEvento = ev->Fields(7)->AsInteger();
      e.ReferEvento = ev->Fields(8)->AsFloat();
      e.BaseEvento = ev->Fields(9)->AsFloat();
      e.ValorEvento = ev->Fields(10)->AsFloat();
      // The kind is part of the key so that an employee paid for both payroll and vacation gets
      // the proper events on each record.
      eventos[{e.TipoExportacao, e.CodigoEmpresa, e.CodigoFuncContr}].push_back(std::move(e));
    }
    // Orders the events by type and then code. The stable sort keeps the statement's order among
    // events equal in both.
    for (auto& [chave, lista] : eventos)
      std::stable_sort(lista.begin(), lista.end(), [](const TRegEv& a, const TRegEv& b) {
        return std::tie(a.TipoEvento, a.CodigoEvento) < std::tie(b.TipoEvento, b.CodigoEvento);
      });
  }

  // The payee records.
  bool tituloSemAgencia = false, tituloOutroBanco = false, tituloLiquidoZero = false;
  ForaDoArquivo = 0;
  ValorForaDoArquivo = 0;
  // Gets one entry for each record added to the file data, in the same order.
  Pagos.clear();
  // The names are held in shared static state, so those of an earlier run must be cleared before
  // new ones are registered.
  TnArquivoLeiaute::EsquecerFavorecidos();
  std::int64_t centavosFora = 0;
  // A payee this file cannot pay: counted with its net (summed in cents, as
  // the files sum them) and named under the reason's title.
  auto deixarFora = [&](const std::string& titulo, const std::string& quem, double valor, int empresa) {
    // Counts and sums before looking for the manager, so the totals hold even when no notices are
    // wanted. The amount is derived again from the cents each time, which avoids adding up binary
    // fractions.
    ++ForaDoArquivo;
    centavosFora += std::llround(valor * 100);
    ValorForaDoArquivo = static_cast<double>(centavosFora) / 100;
    if (!GerenteAviso) return;
    GerenteAviso->AddTituloMensagem(titulo, ntMsgErro);
    GerenteAviso->AddAviso(quem + " - Valor: " + pl::FormatFloat("#,##0.00", valor), empresa);
  };
  std::map<int, std::string> ispbs;  // of the payees' banks
  for (; fav && !fav->Eof(); fav->Next()) {
    const double valor = fav->Fields(cValorEvento)->AsFloat();
    // A zero net is dropped when the run ignores zeros or when the employee was dismissed by the
    // final date. Otherwise it continues like any other value and may become a record of 0.00. A
    // null dismissal date reads as 0 and does not count as dismissed.
    if (valor == 0) {
      const TDateTime dem = fav->Fields(cDataDem)->AsDateTime();
      if (IgnorarLiqZerado || (dem > 0 && dem <= DataFinal)) {
        // Nothing to pay: left out, and named.
        ++LiquidoZerado;
        if (GerenteAviso) {
          if (!tituloLiquidoZero)
            GerenteAviso->AddTituloMensagem(
                "Favorecidos não incluídos no arquivo: líquido de 0,00, nada a pagar", ntMsgAviso);
          tituloLiquidoZero = true;
          const int empresa = fav->Fields(cCodigoEmpresa)->AsInteger();
          GerenteAviso->AddAviso("Empresa: " + std::to_string(empresa) + " - " + DescricaoFavorecido(*fav) +
                                     " - " + fav->Fields(cNome)->AsString(),
                                 empresa);
        }
        continue;
      }
    }
    // The limits are inclusive and a negative one is off: from 100 to 500 pays 100.00 and 500.00
    // and drops 99.99. These payees are counted in ForaDosLimites without a notice, since the
    // clerk asked for the limits.
    if ((ValorLiqDe >= 0 && valor < ValorLiqDe) || (ValorLiqAte >= 0 && valor > ValorLiqAte)) {
      ++ForaDosLimites;
      continue;
    }
    // Null and empty differ: an empty digit means the agency is registered without one, and that
    // case is judged later by MotivosForaDoArquivo. Payees stopped here are counted in SemAgencia
    // and not in ForaDoArquivo.
    if (fav->Fields(cDigitoAgencia)->IsNull()) {
      // Bank and agency without an agency register: not paid, and said so.
      ++SemAgencia;
      if (GerenteAviso) {
        if (!tituloSemAgencia)
          GerenteAviso->AddTituloMensagem(
              "Favorecidos não incluídos no arquivo: banco e agência sem cadastro em Agências Bancárias", ntMsgErro);
        tituloSemAgencia = true;
        const int empresa = fav->Fields(cCodigoEmpresa)->AsInteger();
        GerenteAviso->AddAviso("Empresa: " + std::to_string(empresa) + " - " + DescricaoFavorecido(*fav) +
                                   " - " + fav->Fields(cNome)->AsString() +
                                   " - Banco: " + fav->Fields(cCodigoBanco)->AsString() +
                                   " - Agência: " + fav->Fields(cNumeroAgencia)->AsString() +
                                   " - Valor: " + pl::FormatFloat("#,##0.00", valor),
                               empresa);
      }
      continue;
    }
    // A salary-card account of another bank: an own-bank form cannot credit
    // it, and a transfer cannot reach a card.
    const int tipoConta = fav->Fields(cTipoConta)->AsInteger();
    const bool outroBanco = fav->Fields(cCodigoBanco)->AsInteger() != CodigoBanco;
    const bool semForma = AvisarContaOutroBanco && outroBanco && tipoConta == 4;
    // Two rules meet here: a layout without a field for the payee's bank excludes every account of
    // another bank, while the other excludes type 4 alone. When both apply, the broader reason is
    // given as the title.
    if ((SemBancoFavorecido && outroBanco) || semForma) {
      // The layout would credit the payee's numbers in the file's own bank.
      deixarFora(
          semForma && !SemBancoFavorecido
              ? "Favorecidos não incluídos no arquivo: cartão salário de outro banco, que o banco " +
                    std::to_string(CodigoBanco) + " não credita; pague-os de outra forma"
              : "Favorecidos não incluídos no arquivo: o leiaute do banco " + std::to_string(CodigoBanco) +
                    " não paga contas de outro banco; pague-os de outra forma",
          "Empresa: " + fav->Fields(cCodigoEmpresa)->AsString() + " - " + DescricaoFavorecido(*fav) + " - " +
              fav->Fields(cNome)->AsString() + " - Banco: " + fav->Fields(cCodigoBanco)->AsString(),
          valor, fav->Fields(cCodigoEmpresa)->AsInteger());
      continue;
    }
    TRegE favorecido;
    PreencherFavorecido(favorecido, *fav, *this, valor);
    // Registered before the remaining tests, so a message raised from here on can already name the
    // payee by its key.
    TnArquivoLeiaute::NomearFavorecido(favorecido.ChaveFavorecido,
                                       "empresa " + fav->Fields(cCodigoEmpresa)->AsString() + ", " +
                                           DescricaoFavorecido(*fav) + ", " + Trim(fav->Fields(cNome)->AsString()));
    const int empresa = fav->Fields(cCodigoEmpresa)->AsInteger();
    const std::string quem = "Empresa: " + std::to_string(empresa) + " - " + DescricaoFavorecido(*fav) +
                             " - " + fav->Fields(cNome)->AsString();
    // Checks the key only when the payment is really to go by it; the other branch handles keys
    // whose kind is not recognised.
    if (ConferirChavesPix && favorecido.TipoPix == 1 && FormaComChavePix(FormaIniciacaoPix(favorecido))) {
      const TnChavePixConferida k =
          ConferirChavePix(FormaIniciacaoPix(favorecido), favorecido.ChavePix, favorecido.CpfFunc);
      const std::string chave = quem + " - Chave PIX \"" + Trim(favorecido.ChavePix) + "\": ";
      if (!k.Erro.empty()) {
        // The bank would refuse it, or credit no one: not paid by this file.
        deixarFora(kTituloChaveInvalida, chave + k.Erro, valor, empresa);
        continue;
      }
      // The normalised key replaces the typed one, so the file gets, for example, a phone with +55
      // and no punctuation.
      favorecido.ChavePix = k.Chave;
      // The payment is kept: a key belonging to someone else may be intended, so the clerk is
      // asked to check it.
      if (!k.Aviso.empty() && GerenteAviso) {
        GerenteAviso->AddTituloMensagem(
            "Favorecidos com chave PIX que não é o CPF deles: o crédito vai ao dono da chave; confira",
            ntMsgAviso);
        GerenteAviso->AddAviso(chave + k.Aviso + " - Valor: " + pl::FormatFloat("#,##0.00", valor), empresa);
      }
    } else if (ConferirChavesPix && favorecido.TipoPix == 1 &&
               FormaIniciacaoPix(favorecido.TipoChavePix).empty() && !Trim(favorecido.ChavePix).empty() &&
               GerenteAviso) {
      // A key of an unknown kind: the payee goes by account data, the key unused.
      GerenteAviso->AddTituloMensagem(
          "Favorecidos com chave PIX de tipo desconhecido: pagos por PIX com os dados da conta, sem a chave; "
          "corrija o tipo da chave",
          ntMsgAviso);
      GerenteAviso->AddAviso(quem + " - Chave PIX \"" + Trim(favorecido.ChavePix) + "\" - Tipo: \"" +
                                 Trim(favorecido.TipoChavePix) +
                                 "\" - Valor: " + pl::FormatFloat("#,##0.00", valor),
                             empresa);
    }
    // One query per bank and run. A bank without a code is stored as an empty string, so it is not
    // queried again. The code must be in the record before the reasons are computed below.
    auto ispb = ispbs.find(favorecido.CodigoBanco);
    if (ispb == ispbs.end()) {
      auto b = ExecutarSQL("BancoISPB01", Variant(favorecido.CodigoBanco));
      ispb = ispbs.emplace(favorecido.CodigoBanco, b->Eof() ? std::string() : Trim(b->Fields(0)->AsString()))
                 .first;
    }
    favorecido.CodigoISPB = ispb->second;
    // The form of posting follows the account type: a checking, savings or
    // electronic account of another bank registered as an account credit
    // would go into a batch the paying bank credits in its own accounts, and
    // cannot: it goes by transfer in the file's batch for other banks (type
    // 3, DOC/TED), and the clerk is told.
    const int tipoRegistrado = favorecido.TipoConta;
    // Types 3 and 6 keep their value, and type 4 of another bank was already left out above. The
    // registered type is kept apart because both the digit check and the notice further down need
    // it.
    if (AvisarContaOutroBanco && favorecido.CodigoBanco != CodigoBanco &&
        (tipoRegistrado == 1 || tipoRegistrado == 2 || tipoRegistrado == 5))
      favorecido.TipoConta = 3;
    // The last test: everything that changes the record comes before it, so what is judged is what
    // would be written.
    if (const std::string motivos =
            MotivosForaDoArquivo(*this, favorecido, fav->Fields(cCPFFunc)->AsString(), tipoRegistrado);
        !motivos.empty()) {
      deixarFora(
          kTituloDadosRecusados,
          quem + " - Banco: " + std::to_string(favorecido.CodigoBanco) +
              " - Agência: " + std::to_string(favorecido.NumeroAgencia) + " - Conta: " +
              (Trim(favorecido.NumeroConta).empty() ? std::string("(vazia)") : Trim(favorecido.NumeroConta)) +
              " - " + motivos,
          valor, empresa);
      continue;
    }
    // The record is created after all tests, so a refused payee leaves no empty record and does
    // not enter the totals.
    TRegE& r = arq->GetRegE(arq->AddRegE());
    r = std::move(favorecido);
    // Still needs the dataset on the payee's row, and reads `r` because the local record has just
    // been moved from.
    Pagos.push_back(PagamentoDaLinha(*fav, r, valor));
    // Reported here and not where the type was changed, so the notice names only payees that are
    // really paid.
    if (r.TipoConta != tipoRegistrado && GerenteAviso) {
      if (!tituloOutroBanco)
        GerenteAviso->AddTituloMensagem(
            "Favorecidos de outro banco com conta do tipo crédito em conta: pagos no lote de outros bancos "
            "(TED); cadastre essas contas com o tipo 3 (DOC/TED)",
            ntMsgAviso);
      tituloOutroBanco = true;
      GerenteAviso->AddAviso("Empresa: " + std::to_string(r.CodigoEmpresa) + " - " +
                                 DescricaoFavorecido(*fav) + " - " + r.Nome +
                                 " - Banco: " + std::to_string(r.CodigoBanco) +
                                 " - Tipo de conta: " + std::to_string(tipoRegistrado),
                             r.CodigoEmpresa);
    }
    arq->TotalLinhas += 1;
    arq->ValorTotal += valor;
    if (!eventos.empty()) {
      // Payees of kinds without events find no entry, and their records simply have none.
      auto it = eventos.find({r.TipoExportacao, r.CodigoEmpresa, r.Codigo});
      if (it != eventos.end())
        for (const TRegEv& e : it->second) arq->GetRegEv(arq->AddRegEv()) = e;
    }
  }
  fav.reset();
  // Two more lines than payees: three payees add 5 in all.
  arq->TotalLinhas += 2;
  Gerados = arq->TotalRegE();
  return arq;
}
