#include "staffdesk/termination-filings/HomologNetColeta.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "platform/brand/LayoutContabil.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Rounding.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Params.h"
#include "platform/db/ExecutarSQL.h"
#include "staffdesk/termination-filings/CriticaPeriodo.h"
#include "wagebase/payroll-records/FolhaHoraDia.h"
#include "wagebase/payroll-records/FuncoesEscalaFerias.h"
#include "wagebase/shared-rules/TributosTerceiro.h"

namespace staffdesk {

namespace {

using Cds = std::unique_ptr<pl::TnClientDataSet>;
using Par = std::pair<const char*, pl::Variant>;

Cds Sql(const std::string& sql, std::initializer_list<Par> ps) {
  pl::TParams p;
  for (const auto& [n, v] : ps) p.Add(n).SetValue(v);
  return pl::ExecutarSQL(sql, p);
}

pl::Variant Data(pl::TDateTime d) { return pl::Variant::FromDate(d); }

bool Tem(const Cds& ds) {
  ds->First();
  return !ds->Eof();
}
std::string S(const pl::TnClientDataSet& ds, const char* c) {
  return pl::Trim(ds.FieldByName(c)->AsString());
}
int I(const pl::TnClientDataSet& ds, const char* c) {
  return ds.FieldByName(c)->IsNull() ? 0 : ds.FieldByName(c)->AsInteger();
}
double N(const pl::TnClientDataSet& ds, const char* c) {
  return ds.FieldByName(c)->IsNull() ? 0 : ds.FieldByName(c)->AsFloat();
}
pl::Variant V(const pl::TnClientDataSet& ds, const char* c) {
  return ds.FieldByName(c)->IsNull() ? pl::Variant::Null()
                                     : pl::Variant(pl::Trim(ds.FieldByName(c)->AsString()));
}
pl::Variant D(const pl::TnClientDataSet& ds, const char* c) {
  return ds.FieldByName(c)->IsNull() ? pl::Variant::Null()
                                     : Data(pl::DateOf(ds.FieldByName(c)->AsDateTime()));
}
pl::Variant Txt(const std::string& s) { return s.empty() ? pl::Variant::Null() : pl::Variant(s); }

std::string Digitos(const std::string& s) {
  std::string r;
  for (char c : s)
    if (c >= '0' && c <= '9') r += c;
  return r;
}
std::string Zeros(const std::string& s, std::size_t n) {
  return s.size() >= n ? s : std::string(n - s.size(), '0') + s;
}

// The row in force of a history table: the greatest start not after the date.
Cds Vigente(const char* tabela, const char* colunaData, const char* colunas, int empresa, int contrato,
            pl::TDateTime data, const char* juncao = "") {
  return Sql(std::string("SELECT ") + colunas + " FROM " + tabela + " H " + juncao +
                 " WHERE H.CODIGOEMPRESA = :E AND H.CODIGOFUNCCONTR = :C AND H." + colunaData +
                 " <= :D ORDER BY H." + colunaData + " DESC",
             {{"E", empresa}, {"C", contrato}, {"D", Data(data)}});
}

struct Evento {
  int Codigo = 0, CodigoHN = 0, TipoEvento = 0, ReferKind = 0;
  double Base = 0, Refer = 0, Valor = 0, ValorCalculo = 0;
  std::string Estrut;
  bool Fgts = false, Inss = false, Irrf = false, Ferias = false, Decimo = false;
  std::string Descr;
};

const char* const kEventosColunas =
    "E.CODIGOEVENTO, X.BASEEVENTO, X.REFEREVENTO, X.VALOREVENTO, E.CODIGOEVENTOHOMOLOGNET, E.CODIGOESTRUT, "
    "E.TIPOEVENTO, E.REFEREVENTO AS TIPOREFER, E.VALORCALCULO, E.DESCREVENTO, E.FGTSMENSAL, E.FGTS13, "
    "E.FGTSFERIAS, "
    "E.INSSMENSAL, E.INSS13, E.INSSFERIAS, E.IRRFMENSAL, E.IRRF13, E.IRRFFERIAS";

std::vector<Evento> LerEventos(Cds ds) {
  std::vector<Evento> r;
  for (ds->First(); !ds->Eof(); ds->Next()) {
    Evento e;
    e.Codigo = I(*ds, "CODIGOEVENTO");
    e.CodigoHN = I(*ds, "CODIGOEVENTOHOMOLOGNET");
    e.Base = N(*ds, "BASEEVENTO");
    e.Refer = N(*ds, "REFEREVENTO");
    e.Valor = N(*ds, "VALOREVENTO");
    e.Estrut = S(*ds, "CODIGOESTRUT");
    e.TipoEvento = I(*ds, "TIPOEVENTO");
    e.ReferKind = I(*ds, "TIPOREFER");
    e.ValorCalculo = N(*ds, "VALORCALCULO");
    e.Descr = S(*ds, "DESCREVENTO");
    e.Fgts = I(*ds, "FGTSMENSAL") || I(*ds, "FGTS13") || I(*ds, "FGTSFERIAS");
    e.Inss = I(*ds, "INSSMENSAL") || I(*ds, "INSS13") || I(*ds, "INSSFERIAS");
    e.Irrf = I(*ds, "IRRFMENSAL") || I(*ds, "IRRF13") || I(*ds, "IRRFFERIAS");
    e.Ferias = I(*ds, "INSSFERIAS") || I(*ds, "FGTSFERIAS") || I(*ds, "IRRFFERIAS");
    e.Decimo = I(*ds, "INSS13") || I(*ds, "FGTS13") || I(*ds, "IRRF13");
    r.push_back(std::move(e));
  }
  return r;
}

bool Estrutura(const Evento& e, std::initializer_list<const char*> l) {
  for (const char* x : l)
    if (e.Estrut == x) return true;
  return false;
}

}  // namespace

struct TnColetaHomologNet::Rescisao {
  int Empresa = 0, Contrato = 0, Complementar = 1;
  pl::TDateTime Data = 0, DataAdm = 0;
  int FolhaHoraDia = 1;  // hours-per-day mode of the company
  int TipoSalario = 0;   // TIPOSALARIO in force
  int Estab = 0;
  int Sindicato = 9999;
  std::unique_ptr<pl::TnClientDataSet> Resc, Func, Convencao;
  double CargaDiaria = 0;
  std::vector<Evento> EventosResc;
  std::vector<std::pair<std::string, double>> Movim;  // structure, reference
  double PercAdicNot = 0;
  TnEmpregadoHN* Emp = nullptr;
};

double PegarPensaoJudicialPercentual(int empresa, int contrato, pl::TDateTime data, bool fgts) {
  if (fgts) return 0;
  auto ds =
      Sql("SELECT SUM(PERCVALOR) AS PERC FROM PENSAOJUD WHERE CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :C "
          "AND (DATAINICIAL IS NULL OR DATAINICIAL <= :D) AND (DATAFINAL IS NULL OR DATAFINAL >= :D)",
          {{"E", empresa}, {"C", contrato}, {"D", Data(data)}});
  return Tem(ds) ? N(*ds, "PERC") : 0;
}

void TnColetaHomologNet::Registrar(const std::vector<std::string>& erros) {
  for (const std::string& e : erros)
    if (Erro) Erro(e);
}

void TnColetaHomologNet::ErroDe(const Rescisao& r, const std::string& texto) {
  if (Erro) Erro(PrefixoErroHN(r.Empresa, r.Contrato) + texto);
}

int TnColetaHomologNet::Executar() {
  pl::TParams p;
  p.Add("DI").SetValue(Data(DataInicial));
  p.Add("DF").SetValue(Data(DataFinal));
  auto rescs = pl::ExecutarSQL(
      "SELECT R.CODIGOEMPRESA, R.CODIGOFUNCCONTR, R.COMPLEMENTAR, R.DATARESC FROM RESCISAO R "
      "WHERE R.DATARESC BETWEEN :DI AND :DF" +
          CodigoEmpresa + CodigoFuncContr +
          " ORDER BY R.CODIGOEMPRESA, R.CODIGOFUNCCONTR, R.DATARESC, R.COMPLEMENTAR",
      p);
  int n = 0;
  for (rescs->First(); !rescs->Eof(); rescs->Next()) {
    Processar(*rescs);
    ++n;
  }
  return n;
}

void TnColetaHomologNet::Processar(const pl::TnClientDataSet& chave) {
  Rescisao r;
  r.Empresa = I(chave, "CODIGOEMPRESA");
  r.Contrato = I(chave, "CODIGOFUNCCONTR");
  r.Complementar = I(chave, "COMPLEMENTAR");
  const bool trocouEmpresa = r.Empresa != empresaAnterior_;
  empresaAnterior_ = r.Empresa;
  r.Resc =
      Sql("SELECT R.*, C.CAUSAAFASTHOMOLOGNET FROM RESCISAO R LEFT JOIN CAUSADEMISSAO C ON C.CODIGOCAUSA = "
          "R.CODIGOCAUSA "
          "WHERE R.CODIGOEMPRESA = :E AND R.CODIGOFUNCCONTR = :C AND R.COMPLEMENTAR = :K",
          {{"E", r.Empresa}, {"C", r.Contrato}, {"K", r.Complementar}});
  r.Resc->First();
  r.Data = pl::DateOf(r.Resc->FieldByName("DATARESC")->AsDateTime());
  r.Func = Sql(
      "SELECT F.*, P.PISFUNC, P.CPFFUNC, P.NOMEFUNC, P.DATANASC, P.CEP AS CEPFUNC, P.ENDERECO AS ENDERFUNC, "
      "P.NUMEROENDER, P.COMPLENDER, P.BAIRRO AS BAIRROFUNC, P.CODIGOMUNIC, P.SIGLAESTADO, "
      "T.DESCRTIPOLOGR AS LOGRADFUNC, M.NOMEMUNIC FROM FUNCCONTRATO F "
      "JOIN FUNCPESSOA P ON P.CODIGOFUNCPESSOA = F.CODIGOFUNCPESSOA "
      "LEFT JOIN TIPOLOGRADOURO T ON T.CODIGOTIPOLOGR = P.CODIGOTIPOLOGR "
      "LEFT JOIN MUNICIPIO M ON M.SIGLAESTADO = P.SIGLAESTADO AND M.CODIGOMUNIC = P.CODIGOMUNIC "
      "WHERE F.CODIGOEMPRESA = :E AND F.CODIGOFUNCCONTR = :C",
      {{"E", r.Empresa}, {"C", r.Contrato}});
  if (!Tem(r.Func)) return;
  r.DataAdm = pl::DateOf(r.Func->FieldByName("DATAADM")->AsDateTime());
  {
    auto sal = Vigente("FUNCSALARIO", "DATAINICIAL", "H.TIPOSALARIO", r.Empresa, r.Contrato, r.Data);
    r.TipoSalario = Tem(sal) ? I(*sal, "TIPOSALARIO") : 0;
    auto cfg = Sql("SELECT FOLHAHORADIA FROM CFGEMPRESAMOX WHERE CODIGOEMPRESA = :E", {{"E", r.Empresa}});
    r.FolhaHoraDia = Tem(cfg) ? PegarFolhaHoraDia(I(*cfg, "FOLHAHORADIA"), r.TipoSalario) : 1;
    auto esc = Vigente("FUNCESCALA", "DATAINICIAL", "E.CARGAHORDIARIA", r.Empresa, r.Contrato,
                       pl::EndOfTheMonth(r.Data), "JOIN ESCALA E ON E.CODIGOESCALA = H.CODIGOESCALA");
    r.CargaDiaria = Tem(esc) ? N(*esc, "CARGAHORDIARIA") : 0;
    auto local = Vigente("FUNCLOCAL", "DATATRANSF", "H.CODIGOESTAB", r.Empresa, r.Contrato, r.Data);
    r.Estab = Tem(local) ? I(*local, "CODIGOESTAB") : 0;
    auto sind = Vigente("FUNCSINDICATO", "DATAINICIAL", "H.CODIGOSIND", r.Empresa, r.Contrato, DataFinal);
    r.Sindicato = Tem(sind) && I(*sind, "CODIGOSIND") != 0 ? I(*sind, "CODIGOSIND") : 9999;
  }
  r.EventosResc =
      LerEventos(Sql(std::string("SELECT ") + kEventosColunas +
                         " FROM RESCISAOEVENTO X JOIN EVENTO E ON E.CODIGOEVENTO = X.CODIGOEVENTO "
                         "WHERE X.CODIGOEMPRESA = :E AND X.CODIGOFUNCCONTR = :C AND X.COMPLEMENTAR = :K "
                         "ORDER BY X.CODIGOEVENTO",
                     {{"E", r.Empresa}, {"C", r.Contrato}, {"K", r.Complementar}}));
  {
    auto mv =
        Sql("SELECT E.CODIGOESTRUT, M.REFEREVENTO FROM RESCISAOMOVIM M JOIN EVENTO E ON E.CODIGOEVENTO = "
            "M.CODIGOEVENTO WHERE M.CODIGOEMPRESA = :E AND M.CODIGOFUNCCONTR = :C AND M.COMPLEMENTAR = :K",
            {{"E", r.Empresa}, {"C", r.Contrato}, {"K", r.Complementar}});
    for (mv->First(); !mv->Eof(); mv->Next())
      r.Movim.emplace_back(S(*mv, "CODIGOESTRUT"), N(*mv, "REFEREVENTO"));
  }

  const TnRegistroHN iniciais = DadosIniciais(r);
  TnGrupoHN* g = trocouEmpresa ? nullptr : grupos_.Localizar(r.Empresa, iniciais);
  if (!g) {
    if (r.Estab == 0) {
      ErroDe(r, " não possuí histórico de local!");
      return;
    }
    Registrar(CamposNulosHN(iniciais, "Dados Iniciais", {"A"}, r.Empresa, r.Contrato));
    g = &grupos_.Abrir(r.Empresa, iniciais);
    pl::TNomeArquivo nome;
    nome.SetCfgNome(CfgNomeArq);
    nome.SetCodigoEmpresa(r.Empresa);
    nome.SetCodigoEstab(r.Estab);
    nome.SetCodigoFuncContr(r.Contrato);
    nome.SetCompet(pl::StartOfTheMonth(r.Data));
    g->NomeArquivo = nome.MontarNomeArquivo() + ".xml";
    Empregador(*g, r);
  }
  g->Empregados.emplace_back();
  TnEmpregadoHN& e = g->Empregados.back();
  e.CodigoEmpresa = r.Empresa;
  e.CodigoFuncContr = r.Contrato;
  r.Emp = &e;
  Empregado(e, r);
  ContratoTrabalho(e, r);
  Ferias(e, r);
  Decimos(e, r);
  Movimentos(e, r);
  Financeiro(*g, e, r);
  Descontos(*g, e, r);
  if (Processada) Processada(r.Empresa, r.Contrato, S(*r.Func, "NOMEFUNC"));
}

TnRegistroHN TnColetaHomologNet::DadosIniciais(Rescisao& r) {
  const pl::TnClientDataSet& R = *r.Resc;
  TnRegistroHN d;
  const int a = I(R, "CUMPRIUJORNADAINTEGRALSEMAFAST"), b = I(R, "JORNADATRABSABCOMPENSEMAFAST");
  d["A"] = a == 0 ? 2 : a;
  d["B"] = b == 0 ? 2 : b;
  const int cgk = r.Sindicato == 9999 ? 1 : 2;
  d["C"] = d["G"] = d["K"] = cgk;
  int meses = 0, maiores = 0, tipoMedia = 0;
  if (cgk == 2) {
    // The union's convention of the newest calculation period in the window,
    // else the latest one in force at the termination.
    const TnJanelaCritica j = JanelaCritica(r.Data, r.DataAdm);
    auto per =
        Sql("SELECT FP.DATASINDCONVENCAO FROM FUNCPERCALCULO FP JOIN PERIODOCALCULO P ON P.CODIGOEMPRESA = "
            "FP.CODIGOEMPRESA AND P.CODIGOPERCALCULO = FP.CODIGOPERCALCULO WHERE FP.CODIGOEMPRESA = :E AND "
            "FP.CODIGOFUNCCONTR = :C AND P.CODIGOTIPOCALC IN (1, 21, 23) AND P.COMPET BETWEEN :I AND :F "
            "AND FP.DATASINDCONVENCAO IS NOT NULL ORDER BY P.COMPET DESC",
            {{"E", r.Empresa}, {"C", r.Contrato}, {"I", Data(j.Inicio)}, {"F", Data(j.Fim)}});
    const pl::TDateTime dataConv = Tem(per) ? per->FieldByName("DATASINDCONVENCAO")->AsDateTime() : r.Data;
    r.Convencao =
        Sql("SELECT * FROM SINDCONVENCAO WHERE CODIGOSIND = :S AND DATAINICIAL <= :D "
            "ORDER BY DATAINICIAL DESC",
            {{"S", r.Sindicato}, {"D", Data(dataConv)}});
    if (Tem(r.Convencao)) {
      meses = I(*r.Convencao, "MESESMEDIAVALVAR");
      maiores = I(*r.Convencao, "MAIORESMEDIAVALVAR");
      tipoMedia = I(*r.Convencao, "TIPOMEDIAVALVAR");
      r.PercAdicNot = N(*r.Convencao, "PERCADICNOT");
    } else {
      r.Convencao.reset();
    }
    const int dd = meses < 12 ? 1 : 2;
    d["D"] = dd;
    if (dd == 1) {
      d["E"] = meses;
      d["F"] = maiores;
    }
    const int h = tipoMedia == 1 ? 2 : 1;
    d["H"] = h;
    if (h == 1) {
      d["I"] = meses;
      d["J"] = maiores;
    }
    d["L"] = meses;
    d["M"] = maiores;
  }
  int n = I(R, "DIASAVINDEN") + I(R, "DIASAVISOTRAB") + I(R, "DIASAVISOREAVIDO");
  if (cgk == 2) {
    auto regras = Sql("SELECT TIPOAVISO, ANOSTRAB, DIAS FROM SINDAVISO WHERE CODIGOSIND = :S ORDER BY SEQ",
                      {{"S", r.Sindicato}});
    // Completed years of service from the admission to the termination.
    const int anos = pl::MonthsBetween(r.DataAdm, pl::IncDay(r.Data, 1)) / 12;
    for (regras->First(); !regras->Eof(); regras->Next())
      if (I(*regras, "TIPOAVISO") == 1 && anos >= I(*regras, "ANOSTRAB")) n = I(*regras, "DIAS");
  }
  d["N"] = n;
  return d;
}

void TnColetaHomologNet::Empregador(TnGrupoHN& g, Rescisao& r) {
  TnRegistroHN d;
  auto es =
      Sql("SELECT E.*, T.DESCRTIPOLOGR, M.NOMEMUNIC FROM ESTAB E LEFT JOIN TIPOLOGRADOURO T ON "
          "T.CODIGOTIPOLOGR = E.CODIGOTIPOLOGR LEFT JOIN MUNICIPIO M ON M.SIGLAESTADO = E.SIGLAESTADO AND "
          "M.CODIGOMUNIC = E.CODIGOMUNIC WHERE E.CODIGOEMPRESA = :E AND E.CODIGOESTAB = :S",
          {{"E", r.Empresa}, {"S", r.Estab}});
  if (Tem(es)) {
    const pl::TnClientDataSet& E = *es;
    d["1"] = I(E, "TIPOINSCR") - 1;
    d["2"] = Zeros(Digitos(S(E, "INSCRFEDERAL")), 14);
    d["3"] = V(E, "NOMEESTAB");
    d["4"] = Txt(Digitos(S(E, "CEPENDERESTAB")));
    d["5"] = Txt(pl::Trim(S(E, "DESCRTIPOLOGR") + " " + S(E, "ENDERESTAB")));
    d["6"] = V(E, "NUMENDERESTAB");
    d["7"] = V(E, "COMPLENDERESTAB");
    d["8"] = V(E, "BAIRROENDERESTAB");
    d["9"] = V(E, "NOMEMUNIC");
    d["10"] = V(E, "SIGLAESTADO");
    d["11"] = Txt(Zeros(Digitos(S(E, "CODIGOATIVFEDERAL")), 7));
  }
  auto es2 =
      Sql("SELECT S.INSCRFEDERAL, S.CODIGOSINDMTE FROM ESTABSIND X JOIN SINDICATO S ON S.CODIGOSIND = "
          "X.CODIGOSIND WHERE X.CODIGOEMPRESA = :E AND X.CODIGOESTAB = :S",
          {{"E", r.Empresa}, {"S", r.Estab}});
  if (Tem(es2)) {
    d["12"] = PegarPorteEmp(r.Empresa, r.Data) == 2 ? std::string("37115367003500")
                                                    : Zeros(Digitos(S(*es2, "INSCRFEDERAL")), 14);
    d["13"] = Txt(Digitos(S(*es2, "CODIGOSINDMTE")));
  }
  if (!r.Resc->FieldByName("CODIGOOUTEMP")->IsNull()) {
    auto oe = Sql("SELECT TIPOINSCR, INSCRFEDERAL FROM OUTRAEMPRESA WHERE CODIGOOUTEMP = :O",
                  {{"O", I(*r.Resc, "CODIGOOUTEMP")}});
    if (Tem(oe)) {
      d["14"] = I(*oe, "TIPOINSCR") - 1;
      d["15"] = Zeros(Digitos(S(*oe, "INSCRFEDERAL")), 14);
    }
  }
  const auto erros = CamposNulosHN(
      d, "Empregador", {"1", "2", "3", "4", "5", "6", "8", "10", "11", "12", "13"}, r.Empresa, r.Contrato);
  Registrar(erros);
  if (erros.empty()) g.Empregadores.push_back(std::move(d));
}

void TnColetaHomologNet::Empregado(TnEmpregadoHN& e, Rescisao& r) {
  const pl::TnClientDataSet& F = *r.Func;
  TnRegistroHN d;
  d["16"] = Txt(Digitos(S(F, "PISFUNC")));
  d["17"] = Txt(Digitos(S(F, "CPFFUNC")));
  d["18"] = V(F, "NOMEFUNC");
  d["19"] = D(F, "DATANASC");
  auto mae =
      Sql("SELECT NOMEDEPEND FROM DEPENDENTE WHERE CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :C AND "
          "PARENTESCO = 3 AND SEXO = '2' ORDER BY CODIGODEPEND",
          {{"E", r.Empresa}, {"C", r.Contrato}});
  if (Tem(mae)) d["20"] = V(*mae, "NOMEDEPEND");
  const std::string cep = Digitos(S(F, "CEPFUNC"));
  d["21"] = Txt(cep);
  if (!cep.empty() && cep.size() != 8) ErroDe(r, " CEP está incompleto!");
  d["22"] = Txt(pl::Trim(S(F, "LOGRADFUNC") + " " + S(F, "ENDERFUNC")));
  d["23"] = V(F, "NUMEROENDER");
  d["24"] = V(F, "COMPLENDER");
  d["25"] = V(F, "BAIRROFUNC");
  d["26"] = V(F, "NOMEMUNIC");
  d["27"] = V(F, "SIGLAESTADO");
  auto ctps =
      Sql("SELECT NUMEROCTPS, SERIECTPS, SIGLAESTADOCTPS FROM FUNCCTPS WHERE CODIGOEMPRESA = :E AND "
          "CODIGOFUNCCONTR = :C ORDER BY DATAINICIAL DESC",
          {{"E", r.Empresa}, {"C", r.Contrato}});
  if (Tem(ctps)) {
    d["28"] = V(*ctps, "NUMEROCTPS");
    d["29"] = V(*ctps, "SERIECTPS");
    d["30"] = V(*ctps, "SIGLAESTADOCTPS");
  }
  auto cargo = Vigente("FUNCCARGO", "DATAINICIAL", "C.CBO", r.Empresa, r.Contrato, r.Data,
                       "JOIN CARGO C ON C.CODIGOCARGO = H.CODIGOCARGO");
  if (Tem(cargo))
    d["31"] = Txt(Digitos(S(*cargo, "CBO")));
  else
    ErroDe(r, " não possuí histórico de cargo!");
  if (r.Convencao) {
    auto s =
        Sql("SELECT INSCRFEDERAL, CODIGOSINDMTE FROM SINDICATO WHERE CODIGOSIND = :S", {{"S", r.Sindicato}});
    if (Tem(s)) {
      d["32"] = Txt(Digitos(S(*s, "INSCRFEDERAL")));
      d["33"] = Txt(Digitos(S(*s, "CODIGOSINDMTE")));
    }
    const int mes = I(*r.Convencao, "MESDATABASE");
    if (mes >= 1 && mes <= 12) d["34"] = Data(pl::EncodeDate(2100, mes, 1));
  }
  const auto erros = CamposNulosHN(
      d, "Empregado",
      {"16", "18", "19", "21", "22", "23", "25", "26", "27", "28", "29", "30", "31", "32", "33", "34"},
      r.Empresa, r.Contrato);
  Registrar(erros);
  e.Empregado = std::move(d);
  e.TemEmpregado = erros.empty();
}

void TnColetaHomologNet::ContratoTrabalho(TnEmpregadoHN& e, Rescisao& r) {
  const pl::TnClientDataSet& R = *r.Resc;
  const pl::TnClientDataSet& F = *r.Func;
  TnRegistroHN d;
  d["35"] = Data(r.DataAdm);
  const int forma = I(F, "FORMACALCULO");
  double minutos = 0;
  if (forma != 2) {
    auto esc = Vigente("FUNCESCALA", "DATAINICIAL", "E.CARGAHORSEMANAL", r.Empresa, r.Contrato, r.Data,
                       "JOIN ESCALA E ON E.CODIGOESCALA = H.CODIGOESCALA");
    if (Tem(esc))
      minutos += N(*esc, "CARGAHORSEMANAL");
    else if (forma == 1)
      ErroDe(r, " não possuí histórico de escala!");
  }
  if (forma != 1) {
    auto prof =
        Sql("SELECT H.DATAINICIAL, H.NUMEROHORAS FROM FUNCHORPROF H WHERE H.CODIGOEMPRESA = :E AND "
            "H.CODIGOFUNCCONTR = :C AND H.DATAINICIAL = (SELECT MAX(X.DATAINICIAL) FROM FUNCHORPROF X "
            "WHERE X.CODIGOEMPRESA = :E AND X.CODIGOFUNCCONTR = :C AND X.DATAINICIAL <= :D)",
            {{"E", r.Empresa}, {"C", r.Contrato}, {"D", Data(r.Data)}});
    if (Tem(prof))
      for (prof->First(); !prof->Eof(); prof->Next()) minutos += N(*prof, "NUMEROHORAS");
    else if (forma == 2)
      ErroDe(r, " não possuí histórico de horas para professor!");
  }
  d["36"] = JornadaSemanalHN(std::llround(minutos));
  d["37"] = D(R, "DATAAVISOPREVIO");
  d["381"] = Data(r.Data);
  d["382"] = D(R, "DATAPGTORESC");
  d["39"] = R.FieldByName("CAUSAAFASTHOMOLOGNET")->IsNull() ? pl::Variant::Null()
                                                            : pl::Variant(I(R, "CAUSAAFASTHOMOLOGNET"));
  d["40"] = R.FieldByName("TIPOCONTRHOMOLOGNET")->IsNull() ? pl::Variant::Null()
                                                           : pl::Variant(I(R, "TIPOCONTRHOMOLOGNET"));
  d["41"] = I(R, "NOVOEMPREGOAVPREVIO") == 1 ? 1 : 2;
  d["42"] = I(R, "DISPENSAAVPREVIO") == 1 ? 1 : 2;
  static const std::initializer_list<const char*> kPensao = {"97.02.01", "97.02.03", "97.02.05", "97.02.06"};
  bool pensaoMovim = false;
  for (const auto& [estrut, ref] : r.Movim)
    for (const char* x : kPensao) pensaoMovim = pensaoMovim || estrut == x;
  double perc = pensaoMovim ? 0 : PegarPensaoJudicialPercentual(r.Empresa, r.Contrato, r.Data, false);
  double valor = 0;
  if (perc == 0)
    for (const Evento& ev : r.EventosResc)
      if (Estrutura(ev, kPensao)) valor += ev.Valor;
  d["431"] = std::max(0.0, perc);
  d["4311"] = std::max(0.0, valor);
  d["432"] = std::max(0.0, PegarPensaoJudicialPercentual(r.Empresa, r.Contrato, r.Data, true));
  d["44"] = V(F, "CATEGORIA");
  auto dep =
      Sql("SELECT COUNT(*) AS QTDE FROM DEPENDPERIR WHERE CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :C AND "
          "DATAINICIAL <= :D AND (DATAFINAL IS NULL OR DATAFINAL >= :D)",
          {{"E", r.Empresa}, {"C", r.Contrato}, {"D", Data(r.Data)}});
  d["45"] = std::max(0, Tem(dep) ? I(*dep, "QTDE") : 0);
  double salFam = 0;
  for (const Evento& ev : r.EventosResc)
    if (ev.Estrut == "01.01.14.01") salFam = ev.Refer;
  d["46"] = std::max(0, static_cast<int>(salFam));
  const int tipo = static_cast<int>(NumeroHN(d, "40"));
  if (tipo == 2 || tipo == 3)
    d["47"] = Data(pl::IncDay(r.DataAdm, I(F, "DIACONTREXP") + I(F, "DIAPRORROGCONTREXP") - 1));
  auto tc =
      Sql("SELECT TIPOCONTR FROM TIPOCONTRATO WHERE CODIGOTIPOCONTR = :T", {{"T", I(F, "CODIGOTIPOCONTR")}});
  if (Tem(tc)) {
    const std::string t = S(*tc, "TIPOCONTR");
    d["48"] = t == "03" ? 1 : 2;
    d["49"] = t == "07" ? 2 : 1;
  }
  const auto erros = CamposNulosHN(
      d, "Contrato de Trabalho",
      {"35", "36", "381", "382", "39", "40", "431", "4311", "432", "44", "45", "46", "48", "49"}, r.Empresa,
      r.Contrato);
  Registrar(erros);
  e.Contrato = std::move(d);
  e.TemContrato = erros.empty();
}

namespace {

// Days of the leaves from the start of the termination year to the
// termination whose situation does not keep the 13th twelfth (type 27 or 99,
// "AvoSup15Dias13" 0); `bloqueia` tells a situation of those types with 1.
int DiasAfastamentos(int empresa, int contrato, pl::TDateTime resc, bool& bloqueia,
                     std::map<int, int>* porMes) {
  auto af =
      Sql("SELECT A.DATAAFAST, A.DATATERMINO, S.TIPOSIT, S.AVOSUP15DIAS13 FROM AFASTAMENTO A JOIN SITUACAO S "
          "ON S.CODIGOSIT = A.CODIGOSIT WHERE A.CODIGOEMPRESA = :E AND A.CODIGOFUNCCONTR = :C AND "
          "A.DATAAFAST >= :I AND A.DATAAFAST <= :F ORDER BY A.DATAAFAST",
          {{"E", empresa}, {"C", contrato}, {"I", Data(pl::StartOfTheYear(resc))}, {"F", Data(resc)}});
  int dias = 0;
  bloqueia = false;
  for (af->First(); !af->Eof(); af->Next()) {
    const std::string tipo = S(*af, "TIPOSIT");
    if (tipo != "27" && tipo != "99") continue;
    if (S(*af, "AVOSUP15DIAS13") == "1") {
      bloqueia = true;
      continue;
    }
    const pl::TDateTime ini = pl::DateOf(af->FieldByName("DATAAFAST")->AsDateTime());
    const pl::TDateTime fim = af->FieldByName("DATATERMINO")->IsNull()
                                  ? resc
                                  : std::min(resc, pl::DateOf(af->FieldByName("DATATERMINO")->AsDateTime()));
    const int d = std::max(0, pl::DaysBetween(ini, fim) + 1);
    dias += d;
    if (porMes) (*porMes)[pl::MonthOf(ini)] += d;
  }
  return dias;
}

}  // namespace

void TnColetaHomologNet::Ferias(TnEmpregadoHN& e, Rescisao& r) {
  auto pa =
      Sql("SELECT DATAINICIAL, DATAFINAL, SITPERIODO, DIASFALTAS FROM PERIODOAQUIS WHERE CODIGOEMPRESA = :E "
          "AND CODIGOFUNCCONTR = :C ORDER BY DATAINICIAL DESC",
          {{"E", r.Empresa}, {"C", r.Contrato}});
  if (!Tem(pa)) {
    if (Erro)
      Erro("Verificar Período Aquisitivo do funcionário: " + std::to_string(r.Contrato) +
           ". Não possui dados.");
    return;
  }
  for (pa->First(); !pa->Eof() && e.Ferias.size() < 7; pa->Next()) {
    const pl::TDateTime ini = pl::DateOf(pa->FieldByName("DATAINICIAL")->AsDateTime());
    if (ini > r.Data) continue;
    TnRegistroHN d;
    d["50"] = Data(ini);
    d["51"] = D(*pa, "DATAFINAL");
    const int sit = I(*pa, "SITPERIODO");
    d["52"] = sit == 1 ? 2 : 1;
    double faltas = N(*pa, "DIASFALTAS");
    if (sit == 3) {
      d["51"] = Data(pl::IncDay(pl::IncYear(ini, 1), -1));
      d["52"] = 2;
      bool bloqueia = false;
      const int dias = DiasAfastamentos(r.Empresa, r.Contrato, r.Data, bloqueia, nullptr);
      double ref = 0;
      for (const auto& [estrut, rf] : r.Movim)
        for (const char* x : {"02.07.01.01", "02.07.02.01", "02.07.01.03", "02.07.02.03", "02.07.01.04",
                              "02.07.02.04", "02.07.01.05", "02.07.02.05", "02.07.01.06", "02.07.02.06"})
          if (estrut == x) ref += rf;
      faltas = dias + (bloqueia ? 0 : std::trunc(ref / 440));
    }
    d["53"] = std::max(0.0, faltas);
    const auto erros =
        CamposNulosHN(d, "Férias do Empregado", {"50", "51", "52", "53"}, r.Empresa, r.Contrato);
    Registrar(erros);
    if (erros.empty()) e.Ferias.push_back(std::move(d));
  }
}

void TnColetaHomologNet::Decimos(TnEmpregadoHN& e, Rescisao& r) {
  const TnJanelaCritica j = JanelaCritica(r.Data, r.DataAdm);
  auto per =
      Sql("SELECT P.COMPET FROM FUNCPERCALCULO FP JOIN PERIODOCALCULO P ON P.CODIGOEMPRESA = "
          "FP.CODIGOEMPRESA AND P.CODIGOPERCALCULO = FP.CODIGOPERCALCULO WHERE FP.CODIGOEMPRESA = :E AND "
          "FP.CODIGOFUNCCONTR = :C AND P.CODIGOTIPOCALC IN (21, 23) AND P.COMPET BETWEEN :I AND :F "
          "ORDER BY P.COMPET DESC",
          {{"E", r.Empresa}, {"C", r.Contrato}, {"I", Data(j.Inicio)}, {"F", Data(j.Fim)}});
  for (per->First(); !per->Eof() && e.Decimos.size() < 5; per->Next()) {
    const pl::TDateTime c = pl::DateOf(per->FieldByName("COMPET")->AsDateTime());
    if (pl::YearOf(c) == pl::YearOf(r.Data)) continue;
    e.Decimos.push_back({{"54", Data(c)}, {"55", 1}});
  }
  // Absences of the termination year, by month.
  std::map<int, int> meses;
  meses[pl::MonthOf(r.Data)] = 0;
  auto mensais =
      Sql("SELECT P.COMPET FROM FUNCPERCALCULO FP JOIN PERIODOCALCULO P ON P.CODIGOEMPRESA = "
          "FP.CODIGOEMPRESA AND P.CODIGOPERCALCULO = FP.CODIGOPERCALCULO WHERE FP.CODIGOEMPRESA = :E AND "
          "FP.CODIGOFUNCCONTR = :C AND P.CODIGOTIPOCALC = 1 AND P.COMPET BETWEEN :I AND :F",
          {{"E", r.Empresa}, {"C", r.Contrato}, {"I", Data(pl::StartOfTheYear(r.Data))}, {"F", Data(j.Fim)}});
  for (mensais->First(); !mensais->Eof(); mensais->Next())
    meses[pl::MonthOf(mensais->FieldByName("COMPET")->AsDateTime())] += 0;
  if (CalculoFaltas == 1 || CalculoFaltas == 2) {
    bool bloqueia = false;
    DiasAfastamentos(r.Empresa, r.Contrato, r.Data, bloqueia, &meses);
  }
  for (const auto& [mes, dias] : meses)
    e.Faltas13.push_back({{"57", Data(pl::EncodeDate(pl::YearOf(r.Data), mes, 1))}, {"58", dias}});
}

void TnColetaHomologNet::Movimentos(TnEmpregadoHN& e, Rescisao& r) {
  auto af = Sql(
      "SELECT A.DATAAFAST, A.DATATERMINO, A.DIASLICMEDICA, S.TIPOAFASTHOMOLOGNET, S.TIPORETORNOHOMOLOGNET "
      "FROM AFASTAMENTO A JOIN SITUACAO S ON S.CODIGOSIT = A.CODIGOSIT WHERE A.CODIGOEMPRESA = :E AND "
      "A.CODIGOFUNCCONTR = :C AND S.TIPORETORNOHOMOLOGNET IS NOT NULL AND S.TIPORETORNOHOMOLOGNET <> 0 "
      "ORDER BY A.DATAAFAST",
      {{"E", r.Empresa}, {"C", r.Contrato}});
  for (af->First(); !af->Eof(); af->Next()) {
    const pl::TDateTime ini = pl::DateOf(af->FieldByName("DATAAFAST")->AsDateTime());
    const int lic = I(*af, "DIASLICMEDICA");
    e.Movimentos.push_back(
        {{"59", V(*af, "TIPOAFASTHOMOLOGNET")}, {"60", Data(lic > 0 ? pl::IncDay(ini, lic) : ini)}});
    e.Movimentos.push_back({{"59", I(*af, "TIPORETORNOHOMOLOGNET")}, {"60", D(*af, "DATATERMINO")}});
  }
}

}  // namespace staffdesk

namespace staffdesk {

namespace {

// The working values of the month being walked.
struct Mes {
  TnSalarioHN* Sal = nullptr;
  int TipoSalario = 2;  // HomologNet salary type (63)
  double ValorHora = 0, ValorDia = 0;
  bool Rescisao = false;
  int DiasTrab = 0;
  int DiasMes = 30;
  const std::vector<Evento>* Eventos = nullptr;
};

double Referencia(const Mes& m, const Evento& ev) {
  for (const Evento& x : *m.Eventos)
    if (x.Codigo == 5002) return x.Refer;
  (void)ev;
  return 0;
}

}  // namespace

void TnColetaHomologNet::Financeiro(TnGrupoHN& g, TnEmpregadoHN& e, Rescisao& r) {
  const pl::TnClientDataSet& R = *r.Resc;
  TnRegistroHN fin;
  fin["71"] = R.FieldByName("REMUNRESC")->IsNull() ? pl::Variant(0.0) : pl::Variant(N(R, "REMUNRESC"));
  std::vector<pl::TDateTime> feriados;
  {
    auto fer =
        Sql("SELECT DATAFERIADO FROM FERIADO WHERE CODIGOTABFERIADO = :T AND DATAFERIADO BETWEEN :I AND :F",
            {{"T", PegarTabelaFeriado(r.Empresa, r.Contrato, r.Data)},
             {"I", Data(pl::StartOfTheMonth(r.Data))},
             {"F", Data(r.Data)}});
    for (fer->First(); !fer->Eof(); fer->Next())
      feriados.push_back(pl::DateOf(fer->FieldByName("DATAFERIADO")->AsDateTime()));
  }
  fin["76"] = QuantidadeDsrHN(r.Data, feriados);
  const auto erros = CamposNulosHN(fin, "Dados Financeiros", {"71", "76"}, r.Empresa, r.Contrato);
  Registrar(erros);
  if (erros.empty()) e.Financeiro = fin;

  const int tipoSal = TipoSalarioHN(r.TipoSalario);
  const int diasTrab = I(R, "DIASTRAB");
  const bool sabCompensado = I(R, "JORNADATRABSABCOMPENSEMAFAST") == 1;

  auto percentual = [&](int codigo, pl::TDateTime fimMes) -> std::pair<std::optional<double>, int> {
    if (codigo == 13 || codigo == 14 || codigo == 19) {
      auto ad = Vigente("FUNCADICIONAL", "DATAINICIAL", "H.PERCINSALUB, H.PERCPERICUL, H.PERCTRANSF",
                        r.Empresa, r.Contrato, fimMes);
      if (!Tem(ad))
        ad =
            Sql("SELECT PERCINSALUB, PERCPERICUL, PERCTRANSF FROM FUNCADICIONAL WHERE CODIGOEMPRESA = :E AND "
                "CODIGOFUNCCONTR = :C ORDER BY DATAINICIAL DESC",
                {{"E", r.Empresa}, {"C", r.Contrato}});
      if (!Tem(ad)) return {std::nullopt, 0};
      const char* col = codigo == 13 ? "PERCINSALUB" : codigo == 14 ? "PERCPERICUL" : "PERCTRANSF";
      return {N(*ad, col), 0};
    }
    if (codigo == 18) {
      auto an =
          Sql("SELECT PERCANUIDADE, TIPOANUIDADE FROM FUNCANUIDADE WHERE CODIGOEMPRESA = :E AND "
              "CODIGOFUNCCONTR = :C AND INICIOANUIDADE <= :D ORDER BY INICIOANUIDADE DESC",
              {{"E", r.Empresa}, {"C", r.Contrato}, {"D", Data(fimMes)}});
      if (Tem(an)) return {N(*an, "PERCANUIDADE"), I(*an, "TIPOANUIDADE")};
      an = Sql("SELECT PERCANUIDADE, TIPOANUIDADE FROM EMPRESAANUIDADE WHERE CODIGOEMPRESA = :E",
               {{"E", r.Empresa}});
      if (Tem(an)) return {N(*an, "PERCANUIDADE"), I(*an, "TIPOANUIDADE")};
      an = Sql("SELECT PERCANUIDADE, TIPOANUIDADE FROM SINDICATOANUIDADE WHERE CODIGOSIND = :S",
               {{"S", r.Sindicato}});
      if (Tem(an)) return {N(*an, "PERCANUIDADE"), I(*an, "TIPOANUIDADE")};
    }
    return {std::nullopt, 0};
  };

  auto externa = [&](Mes& m, int codigo, double valor, const Evento& ev, const std::string& descr) {
    TnRegistroHN& x = m.Sal->RubricaExterna(codigo);
    x["73"] = NumeroHN(x, "73") + valor;
    x["74"] = IncidenciaTributacaoHN(ev.Fgts, ev.Inss, ev.Irrf);
    x["75"] = IndicadorIntegracaoHN(ev.Ferias, ev.Decimo);
    g.AdicionarCodigo(2, std::to_string(codigo), descr);
  };

  auto despachar = [&](Mes& m, const Evento& ev, pl::TDateTime fimMes) {
    const int c = ev.CodigoHN;
    if (c == 0) return;
    const double refCampo = (r.FolhaHoraDia == 1 || c == 4 || c == 12) ? ev.Refer : ev.Base;
    if (c == 30050) {
      double a = 1;
      if (m.Rescisao && r.TipoSalario != 1 && sabCompensado && diasTrab > 1) a = diasTrab / (diasTrab - 1.0);
      if (m.TipoSalario == 1) {
        TnRegistroHN& x = m.Sal->Rubrica(5);
        x["70"] = NumeroHN(x, "70") + refCampo / a;
      } else if (m.TipoSalario == 3) {
        TnRegistroHN& x = m.Sal->Rubrica(35);
        if (r.FolhaHoraDia == 1)
          x["70"] = NumeroHN(x, "70") + (r.CargaDiaria > 0 ? refCampo / a / r.CargaDiaria : 0);
        else
          x["70"] = ev.Refer / a;
      }
      m.Sal->Dados["62"] =
          std::max(NumeroHN(m.Sal->Dados, "62"), double(FormacaoEventoHN(ev.Codigo, 5, m.TipoSalario)));
      return;
    }
    if (c >= 100 && c <= 9999) {
      if (ev.TipoEvento == 1 || ev.TipoEvento == 2) externa(m, c, ev.Valor, ev, ev.Descr);
      return;
    }
    if (c >= 10000) return;
    TnRegistroHN& x = m.Sal->Rubrica(c, c == 4);
    switch (c) {
      case 1:
        if (m.TipoSalario == 1)
          x["65"] = m.ValorHora;
        else if (m.TipoSalario == 2)
          x["65"] = NumeroHN(x, "65") + ev.Valor;
        else
          x["65"] = m.ValorDia;
        break;
      case 3:
        if (ValorHN(x, "66").IsClear()) x["66"] = std::to_string(c);
        x["67"] = NumeroHN(x, "67") + ev.Base;
        x["68"] = ev.Refer <= 0 ? 1.0 : NumeroHN(x, "68") + ev.Refer;
        g.AdicionarCodigo(1, std::to_string(c), ev.Descr);
        break;
      case 4: {
        const bool extra = Estrutura(ev, {"01.01.08.02", "01.01.09.02"});
        if (m.Rescisao && extra) {
          m.Sal->Rubricas.pop_back();
          return;
        }
        if (ev.Refer <= 0) {
          m.Sal->Rubricas.pop_back();
          externa(m, 101, ev.Valor, ev, ev.Descr);
          return;
        }
        if (extra) {
          if (m.ValorHora != 0 && std::fabs(ev.Base - m.ValorHora) < 0.005)
            x["69"] = 0.01;
          else if (m.ValorHora != 0)
            x["69"] = NumeroHN(x, "69") + std::fabs(pl::RoundValor(ev.Base * 100 / m.ValorHora - 100, 2));
        } else {
          x["69"] = NumeroHN(x, "69") + ev.ValorCalculo;
        }
        x["70"] = NumeroHN(x, "70") + refCampo;
        if (NumeroHN(x, "69") == 0) x["69"] = 100;
        break;
      }
      case 7:
        if (!(m.Rescisao && ev.Estrut == "01.01.07.02")) x["65"] = NumeroHN(x, "65") + ev.Valor;
        break;
      case 12: {
        double p = NumeroHN(x, "69") + r.PercAdicNot;
        x["69"] = p == 0 ? 100 : p;
        double h = 0;
        for (const Evento& o : *m.Eventos)
          if (o.Estrut.rfind(m.Rescisao ? "05.01.02" : "01.01.02", 0) == 0) h += o.Refer;
        x["70"] = NumeroHN(x, "70") + h;
        if (NumeroHN(x, "70") == 0) externa(m, 101, ev.Valor, ev, ev.Descr);
        break;
      }
      case 13:
      case 14:
      case 18:
      case 19: {
        double base = 0;
        if (ev.Refer != 0) {
          if (m.Rescisao) {
            const double dias = m.TipoSalario == 3 ? NumeroHN(x, "70") : m.DiasTrab;
            base = dias != 0 ? (ev.Valor / dias) * m.DiasMes / (ev.Refer / 100) : 0;
          } else {
            base = ev.Valor / (ev.Refer / 100);
          }
        }
        if (base > 0) {
          x["67"] = NumeroHN(x, "67") + base;
          if (NumeroHN(x, "69") <= 0 || NumeroHN(x, "69") != ev.Refer) x["69"] = NumeroHN(x, "69") + ev.Refer;
        } else {
          const auto [perc, tipo] = percentual(c, fimMes);
          const double p = PercentualAdicionalHN(c, perc, tipo);
          x["67"] = NumeroHN(x, "67") + ev.Valor / (p / 100);
          x["69"] = NumeroHN(x, "69") + p;
        }
        break;
      }
      case 15:
      case 16:
        if (ev.Base == 0 && ev.Refer == 0) {
          externa(m, 101, ev.Valor, ev, ev.Descr);
        } else if (ev.ReferKind == 3) {
          x["69"] = NumeroHN(x, "69") + ev.Refer;
          x["70"] = NumeroHN(x, "70") + Referencia(m, ev);
          if (NumeroHN(x, "70") == 0) externa(m, 101, ev.Valor, ev, ev.Descr);
        } else {
          x["69"] = m.ValorHora != 0 ? pl::RoundValor(ev.Base / m.ValorHora, 2) : 0;
          const double h = Referencia(m, ev);
          if (h != 0)
            x["70"] = NumeroHN(x, "70") + h;
          else
            externa(m, 101, ev.Valor, ev, ev.Descr);
        }
        break;
      case 17:
        if (m.Rescisao) {
          const double dias = m.TipoSalario == 3 ? NumeroHN(x, "70") : m.DiasTrab;
          x["65"] = NumeroHN(x, "65") + ev.Valor / m.DiasMes * dias;
        } else {
          x["65"] = NumeroHN(x, "65") + ev.Valor;
        }
        break;
      case 5:
      case 35:
        break;
      default:
        x["65"] = NumeroHN(x, "65") + ev.Valor;
        break;
    }
    m.Sal->Dados["62"] =
        std::max(NumeroHN(m.Sal->Dados, "62"), double(FormacaoEventoHN(ev.Codigo, c, m.TipoSalario)));
  };

  auto variavel = [&](Mes& m) {
    const int f = static_cast<int>(NumeroHN(m.Sal->Dados, "62"));
    if (f != 2 && f != 3) return;
    double v = 0;
    for (const Evento& ev : *m.Eventos)
      if (ev.Codigo == 5001 && ev.Valor > 0) v = ev.Valor;
    if (v <= 0)
      for (const Evento& ev : *m.Eventos)
        if (ev.Codigo == 5015 && ev.Valor > 0) v = ev.Valor;
    if (v > 0) m.Sal->Rubrica(2, true)["65"] = v;
  };

  auto mes = [&](pl::TDateTime compet, const std::vector<Evento>& eventos, bool rescisao) {
    e.Salarios.emplace_back();
    TnSalarioHN& s = e.Salarios.back();
    s.Dados = {{"61", Data(rescisao ? r.Data : compet)}, {"62", 1}, {"63", tipoSal}};
    Mes m;
    m.Sal = &s;
    m.TipoSalario = tipoSal;
    m.Rescisao = rescisao;
    m.DiasTrab = diasTrab;
    m.DiasMes = pl::DaysInMonth(compet);
    m.Eventos = &eventos;
    for (const Evento& ev : eventos)
      if (ev.Codigo == 5002) {
        m.ValorHora = ev.Base;
        m.ValorDia = ev.Valor / 30;
      }
    for (const Evento& ev : eventos) despachar(m, ev, pl::EndOfTheMonth(compet));
    variavel(m);
    // Weekly hours of a termination of an employee not paid by the hour.
    if (rescisao && r.TipoSalario != 1 && e.TemContrato) {
      double horas = 0;
      for (const TnRegistroHN& x : s.Rubricas) horas += NumeroHN(x, "70");
      const int dias = sabCompensado ? diasTrab - 1 : diasTrab;
      if (horas > 0 && dias > 0) e.Contrato["36"] = JornadaSemanalHN(std::llround(horas / dias * 6));
    }
    const auto errosSal = CamposNulosHN(s.Dados, "Salário", {"61", "62"}, r.Empresa, r.Contrato);
    Registrar(errosSal);
    if (!errosSal.empty()) e.Salarios.pop_back();
  };

  const TnJanelaCritica j = JanelaCritica(r.Data, r.DataAdm);
  auto per =
      Sql("SELECT P.CODIGOPERCALCULO, P.COMPET FROM FUNCPERCALCULO FP JOIN PERIODOCALCULO P ON "
          "P.CODIGOEMPRESA = FP.CODIGOEMPRESA AND P.CODIGOPERCALCULO = FP.CODIGOPERCALCULO WHERE "
          "FP.CODIGOEMPRESA = :E AND FP.CODIGOFUNCCONTR = :C AND P.CODIGOTIPOCALC = 1 AND P.COMPET "
          "BETWEEN :I AND :F ORDER BY P.COMPET DESC",
          {{"E", r.Empresa}, {"C", r.Contrato}, {"I", Data(j.Inicio)}, {"F", Data(j.Fim)}});
  // The calculated events of every period of the window in one statement.
  std::map<int, std::vector<Evento>> porPeriodo;
  {
    auto ds = Sql(
        std::string("SELECT X.CODIGOPERCALCULO, ") + kEventosColunas +
            " FROM CALCULOEVENTO X JOIN EVENTO E ON E.CODIGOEVENTO = X.CODIGOEVENTO JOIN PERIODOCALCULO P "
            "ON P.CODIGOEMPRESA = X.CODIGOEMPRESA AND P.CODIGOPERCALCULO = X.CODIGOPERCALCULO WHERE "
            "X.CODIGOEMPRESA = :E AND X.CODIGOFUNCCONTR = :C AND P.CODIGOTIPOCALC = 1 AND P.COMPET "
            "BETWEEN :I AND :F ORDER BY X.CODIGOPERCALCULO, X.CODIGOEVENTO",
        {{"E", r.Empresa}, {"C", r.Contrato}, {"I", Data(j.Inicio)}, {"F", Data(j.Fim)}});
    std::vector<int> periodos;
    for (ds->First(); !ds->Eof(); ds->Next()) periodos.push_back(I(*ds, "CODIGOPERCALCULO"));
    const std::vector<Evento> todos = LerEventos(std::move(ds));
    for (std::size_t i = 0; i < todos.size(); ++i) porPeriodo[periodos[i]].push_back(todos[i]);
  }
  for (per->First(); !per->Eof(); per->Next()) {
    const std::vector<Evento>& eventos = porPeriodo[I(*per, "CODIGOPERCALCULO")];
    mes(pl::DateOf(per->FieldByName("COMPET")->AsDateTime()), eventos, false);
  }
  mes(pl::StartOfTheMonth(r.Data), r.EventosResc, true);
}

void TnColetaHomologNet::Descontos(TnGrupoHN& g, TnEmpregadoHN& e, Rescisao& r) {
  TnRegistroHN d;
  for (const char* n : {"77", "771", "78", "79", "80", "81", "82", "83", "84", "89", "90", "91", "911", "92"})
    d[n] = 0.0;
  static const std::pair<int, const char*> kCampos[] = {
      {10000, "77"}, {10001, "78"}, {10003, "80"}, {10004, "81"}, {10005, "82"}, {10006, "83"}, {10007, "84"},
      {10008, "88"}, {10009, "89"}, {10010, "90"}, {10011, "91"}, {10012, "92"}, {10013, "771"}};
  for (const Evento& ev : r.EventosResc) {
    const int c = ev.CodigoHN;
    if (c >= 101 && c <= 9999 && ev.TipoEvento == 3) {
      TnRegistroHN* o = nullptr;
      for (TnRegistroHN& x : e.OutrosDescontos)
        if (static_cast<int>(NumeroHN(x, "85")) == c) o = &x;
      if (!o) {
        e.OutrosDescontos.push_back({{"85", c}});
        o = &e.OutrosDescontos.back();
      }
      (*o)["86"] = NumeroHN(*o, "86") + ev.Valor;
      (*o)["87"] = IncidenciaTributacaoHN(ev.Fgts, ev.Inss, ev.Irrf);
      g.AdicionarCodigo(3, std::to_string(c), ev.Descr);
    } else if (c == 10002) {
      d["79"] = r.CargaDiaria > 0 ? pl::RoundValor(ev.Refer / r.CargaDiaria, 0) : 0.0;
    } else if (c >= 10000) {
      for (const auto& [codigo, campo] : kCampos)
        if (codigo == c) d[campo] = NumeroHN(d, campo) + ev.Valor;
    }
  }
  const auto erros = CamposNulosHN(
      d, "Descontos", {"77", "771", "78", "79", "80", "81", "83", "84", "89", "90", "91", "911", "92"},
      r.Empresa, r.Contrato);
  Registrar(erros);
  if (erros.empty()) e.Desconto = std::move(d);
}

}  // namespace staffdesk
