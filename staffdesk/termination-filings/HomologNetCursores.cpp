/*
 * Reads the source tables of a run into datasets held in memory and finds their rows by one or two
 * integer keys. Carregar builds a query per table, most of them narrowed to the contracts or
 * companies with a termination in the date range, and passes each to Abrir, which records the row
 * numbers under every key. Ir, Posicionar and Vigente then move the one current record of that
 * cursor's dataset, so a field read afterwards belongs to the row positioned last. They need Abrir
 * to have run, while Linhas and Quantidade answer empty and 0 on an unopened cursor.
 */
#include "staffdesk/termination-filings/HomologNetCursores.h"

#include <algorithm>

#include "platform/core/DateUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/ExecutarSQL.h"
#include "staffdesk/termination-filings/CriticaPeriodo.h"

namespace staffdesk {

// Defined here because the header only forward-declares the dataset class, and unique_ptr needs
// the complete type to destroy it.
TnCursorHN::TnCursorHN() = default;
TnCursorHN::~TnCursorHN() = default;
TnCursorHN::TnCursorHN(TnCursorHN&&) noexcept = default;
TnCursorHN& TnCursorHN::operator=(TnCursorHN&&) noexcept = default;

void TnCursorHN::Abrir(const std::string& sql, const pl::TParams& params, const char* chave1,
                       const char* chave2) {
  // Row numbers of an earlier query mean nothing in the new dataset, so the index is emptied
  // first. If the query throws, the cursor keeps its former dataset but finds no row by key.
  linhas_.clear();
  ds_ = pl::ExecutarSQL(sql, params);
  const pl::TField* f1 = ds_->FieldByName(chave1);
  const pl::TField* f2 = chave2 ? ds_->FieldByName(chave2) : nullptr;
  // Counted from 1 in reading order, as these numbers are later handed to SetRecNo.
  int recno = 0;
  for (ds_->First(); !ds_->Eof(); ds_->Next()) {
    ++recno;
    // A null key shares key 0 with a real zero. A cursor opened without a second column stores 0
    // there too, which is what the default `k2` of the lookups asks for.
    const int k1 = f1->IsNull() ? 0 : f1->AsInteger();
    const int k2 = !f2 || f2->IsNull() ? 0 : f2->AsInteger();
    linhas_[Chave(k1, k2)].push_back(recno);
  }
}

const std::vector<int>& TnCursorHN::Linhas(int k1, int k2) const {
  // Lets a missing key return a reference as well. A reference to a found list holds only until
  // the cursor is opened again.
  static const std::vector<int> kNenhuma;
  const auto it = linhas_.find(Chave(k1, k2));
  return it == linhas_.end() ? kNenhuma : it->second;
}

std::vector<int> TnCursorHN::LinhasPorData(int k1, int k2, const char* colunaData) const {
  // Reading the dates moves the dataset, so on return it stands on the last row visited and the
  // caller has to go through Ir for each number.
  std::vector<std::pair<pl::TDateTime, int>> v;
  const pl::TField* f = ds_->FieldByName(colunaData);
  for (int n : Linhas(k1, k2)) {
    ds_->SetRecNo(n);
    // A null date counts as 0 and so sorts behind later dates. The time of day is dropped, so two
    // rows of one day tie and keep the query's order.
    v.emplace_back(f->IsNull() ? 0 : pl::DateOf(f->AsDateTime()), n);
  }
  std::stable_sort(v.begin(), v.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
  std::vector<int> r;
  r.reserve(v.size());
  for (const auto& [d, n] : v) r.push_back(n);
  return r;
}

// Const even though it moves the record, because constness covers the pointer and not the dataset.
// Two results of Ir are the same object: after Ir(3) and Ir(7), both read row 7.
const pl::TnClientDataSet& TnCursorHN::Ir(int recno) const {
  ds_->SetRecNo(recno);
  return *ds_;
}

bool TnCursorHN::Posicionar(int k1, int k2) const {
  const std::vector<int>& l = Linhas(k1, k2);
  // On false the dataset stays on whatever row it had, so the result has to be tested before any
  // field is read.
  if (l.empty()) return false;
  ds_->SetRecNo(l.front());
  return true;
}

bool TnCursorHN::Vigente(int k1, int k2, const char* colunaData, pl::TDateTime data) const {
  const pl::TField* f = ds_->FieldByName(colunaData);
  // 0 can stand for "none yet" because record numbers start at 1.
  int melhor = 0;
  pl::TDateTime melhorData = 0;
  data = pl::DateOf(data);
  for (int n : Linhas(k1, k2)) {
    ds_->SetRecNo(n);
    // A row without a start date is never in force.
    if (f->IsNull()) continue;
    const pl::TDateTime d = pl::DateOf(f->AsDateTime());
    // The strict comparison keeps the first row among equal dates. With rows starting in January,
    // June and September and `data` in July, June replaces January and September is passed over.
    if (d <= data && (melhor == 0 || d > melhorData)) {
      melhor = n;
      melhorData = d;
    }
  }
  // The search has already moved the record, so after false the dataset may stand on a row that is
  // not in force.
  if (melhor == 0) return false;
  ds_->SetRecNo(melhor);
  return true;
}

int TnCursorHN::Quantidade() const { return ds_ ? ds_->RecordCount() : 0; }

namespace {

pl::Variant Data(pl::TDateTime d) { return pl::Variant::FromDate(d); }

}  // namespace

// `filtros` is appended to the condition on RESCISAO in three places, each giving that table the
// alias R, so its conditions have to start with AND and use that alias.
void TnCursoresHN::Carregar(const std::string& filtros, pl::TDateTime dataInicial, pl::TDateTime dataFinal) {
  pl::TParams p;
  p.Add("DI").SetValue(Data(dataInicial));
  p.Add("DF").SetValue(Data(dataFinal));
  // The calculation periods of every window of the run.
  JanelaInicio = pl::YearOf(dataInicial) > 1900 ? JanelaCritica(dataInicial, 0).S : dataInicial;
  JanelaFim = JanelaCritica(dataFinal, 0).E;
  // The window queries still contain the contract subquery with :DI and :DF, so their parameters
  // extend the common ones instead of replacing them.
  pl::TParams pj = p;
  pj.Add("JI").SetValue(Data(JanelaInicio));
  pj.Add("JF").SetValue(Data(JanelaFim));

  const std::string rescisoes = " R.DATARESC BETWEEN :DI AND :DF" + filtros;
  // The terminated contracts of the run, joined to each contract table.
  const std::string contratos =
      "(SELECT DISTINCT R.CODIGOEMPRESA, R.CODIGOFUNCCONTR FROM RESCISAO R WHERE" + rescisoes + ") K ";
  // K is DISTINCT, so a contract with two terminations in the range gets its history rows once,
  // not twice. The keys are renamed KE and KC to stay apart from the columns of the joined table,
  // which may be selected as H.*. `resto` takes the WHERE or ORDER BY.
  auto deContratos = [&](const std::string& colunas, const std::string& tabelas, const std::string& resto = "") {
    return "SELECT K.CODIGOEMPRESA AS KE, K.CODIGOFUNCCONTR AS KC, " + colunas + " FROM " + contratos + "JOIN " +
           tabelas + resto;
  };
  const std::string hk = " ON H.CODIGOEMPRESA = K.CODIGOEMPRESA AND H.CODIGOFUNCCONTR = K.CODIGOFUNCCONTR";
  const std::string empresas = "(SELECT DISTINCT R.CODIGOEMPRESA FROM RESCISAO R WHERE" + rescisoes + ")";

  // The outer join keeps a termination whose cause is not registered; its cause column is then
  // null.
  Rescisao.Abrir(
      "SELECT R.*, C.CAUSAAFASTHOMOLOGNET FROM RESCISAO R LEFT JOIN CAUSADEMISSAO C ON C.CODIGOCAUSA = "
      "R.CODIGOCAUSA WHERE" +
          rescisoes + " ORDER BY R.CODIGOEMPRESA, R.CODIGOFUNCCONTR, R.DATARESC, R.COMPLEMENTAR",
      p, "CODIGOEMPRESA", "CODIGOFUNCCONTR");
  // The key has no COMPLEMENTAR, so the rows of all the contract's terminations come together and
  // the reader has to separate them by that column. The same holds for RescisaoEvento.
  RescisaoMovim.Abrir(deContratos("H.COMPLEMENTAR, H.CODIGOEVENTO, H.REFEREVENTO", "RESCISAOMOVIM H" + hk), p,
                      "KE", "KC");
  OutraEmpresa.Abrir("SELECT CODIGOOUTEMP, TIPOINSCR, INSCRFEDERAL FROM OUTRAEMPRESA", p, "CODIGOOUTEMP");
  FuncLocal.Abrir(deContratos("H.DATATRANSF, H.CODIGOESTAB", "FUNCLOCAL H" + hk), p, "KE", "KC");
  FuncCargo.Abrir(deContratos("H.DATAINICIAL, C.CBO",
                              "FUNCCARGO H" + hk + " JOIN CARGO C ON C.CODIGOCARGO = H.CODIGOCARGO"),
                  p, "KE", "KC");
  FuncEscala.Abrir(
      deContratos("H.DATAINICIAL, E.CARGAHORSEMANAL, E.CARGAHORDIARIA",
                  "FUNCESCALA H" + hk + " JOIN ESCALA E ON E.CODIGOESCALA = H.CODIGOESCALA"),
      p, "KE", "KC");
  FuncHorProf.Abrir(deContratos("H.DATAINICIAL, H.NUMEROHORAS", "FUNCHORPROF H" + hk), p, "KE", "KC");
  FuncSalario.Abrir(deContratos("H.DATAINICIAL, H.TIPOSALARIO", "FUNCSALARIO H" + hk), p, "KE", "KC");
  FuncAdicional.Abrir(
      deContratos("H.DATAINICIAL, H.PERCINSALUB, H.PERCPERICUL, H.PERCTRANSF", "FUNCADICIONAL H" + hk), p, "KE",
      "KC");
  FuncAnuidade.Abrir(deContratos("H.INICIOANUIDADE, H.PERCANUIDADE, H.TIPOANUIDADE", "FUNCANUIDADE H" + hk), p,
                     "KE", "KC");
  FuncSindicato.Abrir(deContratos("H.DATAINICIAL, H.CODIGOSIND", "FUNCSINDICATO H" + hk), p, "KE", "KC");
  FuncCtps.Abrir(
      deContratos("H.DATAINICIAL, H.NUMEROCTPS, H.SERIECTPS, H.SIGLAESTADOCTPS", "FUNCCTPS H" + hk), p, "KE",
      "KC");
  SindConvencao.Abrir("SELECT * FROM SINDCONVENCAO", p, "CODIGOSIND");
  // Ordering by SEQ makes Linhas return a union's rows in sequence.
  SindAviso.Abrir("SELECT CODIGOSIND, SEQ, TIPOAVISO, ANOSTRAB, DIAS FROM SINDAVISO ORDER BY CODIGOSIND, SEQ", p,
                  "CODIGOSIND");
  Sindicato.Abrir("SELECT CODIGOSIND, INSCRFEDERAL, CODIGOSINDMTE FROM SINDICATO", p, "CODIGOSIND");
  SindicatoAnuidade.Abrir("SELECT CODIGOSIND, PERCANUIDADE, TIPOANUIDADE FROM SINDICATOANUIDADE", p,
                          "CODIGOSIND");
  EmpresaAnuidade.Abrir("SELECT CODIGOEMPRESA, PERCANUIDADE, TIPOANUIDADE FROM EMPRESAANUIDADE", p,
                        "CODIGOEMPRESA");
  // A municipality is matched by state and code together, and an establishment lacking it or the
  // street type is still loaded.
  Estab.Abrir(
      "SELECT E.*, T.DESCRTIPOLOGR, M.NOMEMUNIC FROM ESTAB E LEFT JOIN TIPOLOGRADOURO T ON T.CODIGOTIPOLOGR = "
      "E.CODIGOTIPOLOGR LEFT JOIN MUNICIPIO M ON M.SIGLAESTADO = E.SIGLAESTADO AND M.CODIGOMUNIC = "
      "E.CODIGOMUNIC WHERE E.CODIGOEMPRESA IN " +
          empresas,
      p, "CODIGOEMPRESA", "CODIGOESTAB");
  EstabSind.Abrir(
      "SELECT X.CODIGOEMPRESA, X.CODIGOESTAB, X.CODIGOSIND FROM ESTABSIND X WHERE X.CODIGOEMPRESA IN " + empresas,
      p, "CODIGOEMPRESA", "CODIGOESTAB");
  PeriodoAquis.Abrir(
      deContratos("H.DATAINICIAL, H.DATAFINAL, H.SITPERIODO, H.DIASFALTAS", "PERIODOAQUIS H" + hk), p, "KE",
      "KC");
  // Ordered by start date, so Linhas gives the leaves of a contract chronologically.
  Afastamento.Abrir(
      deContratos("H.DATAAFAST, H.DATATERMINO, H.DIASLICMEDICA, S.TIPOSIT, S.AVOSUP15DIAS13, "
                  "S.TIPOAFASTHOMOLOGNET, S.TIPORETORNOHOMOLOGNET",
                  "AFASTAMENTO H" + hk + " JOIN SITUACAO S ON S.CODIGOSIT = H.CODIGOSIT",
                  " ORDER BY K.CODIGOEMPRESA, K.CODIGOFUNCCONTR, H.DATAAFAST"),
      p, "KE", "KC");
  // The period conditions are the same as in CalculoEvento below; changing only one would leave
  // events without their period, or periods without events.
  FuncPerCalculo.Abrir(
      deContratos("H.CODIGOPERCALCULO, H.DATASINDCONVENCAO, P.CODIGOTIPOCALC, P.COMPET",
                  "FUNCPERCALCULO H" + hk +
                      " JOIN PERIODOCALCULO P ON P.CODIGOEMPRESA = H.CODIGOEMPRESA AND P.CODIGOPERCALCULO = "
                      "H.CODIGOPERCALCULO",
                  " WHERE P.CODIGOTIPOCALC IN (1, 21, 23) AND P.COMPET BETWEEN :JI AND :JF"),
      pj, "KE", "KC");
  CalculoEvento.Abrir(
      deContratos("H.CODIGOPERCALCULO, H.CODIGOEVENTO, H.BASEEVENTO, H.REFEREVENTO, H.VALOREVENTO",
                  "CALCULOEVENTO H" + hk +
                      " JOIN PERIODOCALCULO P ON P.CODIGOEMPRESA = H.CODIGOEMPRESA AND P.CODIGOPERCALCULO = "
                      "H.CODIGOPERCALCULO",
                  " WHERE P.CODIGOTIPOCALC IN (1, 21, 23) AND P.COMPET BETWEEN :JI AND :JF"),
      pj, "KE", "KC");
  RescisaoEvento.Abrir(
      deContratos("H.COMPLEMENTAR, H.CODIGOEVENTO, H.BASEEVENTO, H.REFEREVENTO, H.VALOREVENTO",
                  "RESCISAOEVENTO H" + hk),
      p, "KE", "KC");
  Funcionario.Abrir(
      deContratos(
          "H.*, P.PISFUNC, P.CPFFUNC, P.NOMEFUNC, P.DATANASC, P.CEP AS CEPFUNC, P.ENDERECO AS ENDERFUNC, "
          "P.NUMEROENDER, P.COMPLENDER, P.BAIRRO AS BAIRROFUNC, P.CODIGOMUNIC, P.SIGLAESTADO, "
          "T.DESCRTIPOLOGR AS LOGRADFUNC, M.NOMEMUNIC",
          "FUNCCONTRATO H" + hk +
              " JOIN FUNCPESSOA P ON P.CODIGOFUNCPESSOA = H.CODIGOFUNCPESSOA LEFT JOIN TIPOLOGRADOURO T ON "
              "T.CODIGOTIPOLOGR = P.CODIGOTIPOLOGR LEFT JOIN MUNICIPIO M ON M.SIGLAESTADO = P.SIGLAESTADO AND "
              "M.CODIGOMUNIC = P.CODIGOMUNIC"),
      p, "KE", "KC");
  // With several matching dependents, Posicionar lands on the one with the lowest code.
  Mae.Abrir(deContratos("H.CODIGODEPEND, H.NOMEDEPEND", "DEPENDENTE H" + hk,
                        " WHERE H.PARENTESCO = 3 AND H.SEXO = '2' ORDER BY K.CODIGOEMPRESA, K.CODIGOFUNCCONTR, H.CODIGODEPEND"),
            p, "KE", "KC");
  DependIR.Abrir(deContratos("H.DATAINICIAL, H.DATAFINAL", "DEPENDPERIR H" + hk), p, "KE", "KC");
  PensaoJud.Abrir(deContratos("H.PERCVALOR, H.DATAINICIAL, H.DATAFINAL", "PENSAOJUD H" + hk), p, "KE", "KC");
  TipoContrato.Abrir("SELECT CODIGOTIPOCONTR, TIPOCONTR FROM TIPOCONTRATO", p, "CODIGOTIPOCONTR");
  CfgEmpresa.Abrir("SELECT CODIGOEMPRESA, FOLHAHORADIA FROM CFGEMPRESAMOX WHERE CODIGOEMPRESA IN " + empresas, p,
                   "CODIGOEMPRESA");
  pl::TParams pf;
  // Starts at the first day of the month because QuantidadeDsrHN counts rest days from there: a
  // range beginning on the 20th also needs the holidays of days 1 to 19. A start year of 1900 or
  // earlier is left as given.
  pf.Add("FI").SetValue(Data(pl::YearOf(dataInicial) > 1900 ? pl::StartOfTheMonth(dataInicial) : dataInicial));
  pf.Add("FF").SetValue(Data(dataFinal));
  Feriado.Abrir("SELECT CODIGOTABFERIADO, DATAFERIADO FROM FERIADO WHERE DATAFERIADO BETWEEN :FI AND :FF", pf,
                "CODIGOTABFERIADO");
  // Emptied because the loop appends, and a second load would otherwise keep the holidays of the
  // first.
  DatasFeriado.clear();
  const pl::TnClientDataSet& f = Feriado.Dados();
  for (int n = 1; n <= Feriado.Quantidade(); ++n)
    DatasFeriado.push_back(pl::DateOf(Feriado.Ir(n).FieldByName("DATAFERIADO")->AsDateTime()));
  (void)f;
  // The binary search of TemFeriadoEntre depends on this order. A date present in two holiday
  // tables appears twice, which does not affect the search.
  std::sort(DatasFeriado.begin(), DatasFeriado.end());
}

// Only the first holiday not before `de` needs testing, since the others are later. With holidays
// on days 7 and 21, the interval 8 to 20 finds 21, which is past the end, and gives false. An
// inverted interval gives false as well.
bool TnCursoresHN::TemFeriadoEntre(pl::TDateTime de, pl::TDateTime ate) const {
  const auto it = std::lower_bound(DatasFeriado.begin(), DatasFeriado.end(), pl::DateOf(de));
  return it != DatasFeriado.end() && *it <= pl::DateOf(ate);
}

}  // namespace staffdesk
