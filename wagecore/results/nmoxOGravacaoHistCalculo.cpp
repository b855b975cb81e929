#include "wagecore/results/nmoxOGravacaoHistCalculo.h"

#include <functional>

#include "platform/core/DateUtils.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/builders/BlockCommand.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/results/nmoxOGravacaoCalculo.h"
#include "wagecore/run-and-flow/nmoxOCalculo.h"

namespace {

using Cursor = pl::TnClientDataSet;

bool Aberto(const Cursor* ds) { return ds != nullptr && ds->Active() && !ds->IsEmpty(); }
bool NaLinha(const Cursor* ds) { return Aberto(ds) && !ds->Eof(); }

const pl::Variant kNulo = pl::Variant::Null();

pl::Variant Data(const Cursor& ds, const char* campo) {
  const pl::TField* f = ds.FindField(campo);
  if (f == nullptr || f->IsNull() || f->AsDateTime() <= 0) return kNulo;
  return pl::Variant::FromDate(pl::DateOf(f->AsDateTime()));
}

pl::Variant Inteiro(const Cursor& ds, const char* campo) {
  const pl::TField* f = ds.FindField(campo);
  return f == nullptr || f->IsNull() ? kNulo : pl::Variant(f->AsInteger());
}

int InteiroOuZero(const Cursor& ds, const char* campo) {
  const pl::TField* f = ds.FindField(campo);
  return f == nullptr || f->IsNull() ? 0 : f->AsInteger();
}

pl::TDateTime DataOuZero(const Cursor& ds, const char* campo) {
  const pl::TField* f = ds.FindField(campo);
  return f == nullptr || f->IsNull() ? 0 : pl::DateOf(f->AsDateTime());
}

// The row chosen among those that `aceita`: the one whose date column is the
// greatest not after `limite` (0: any date). The cursor is left on it.
bool Posicionar(Cursor* ds, const char* campoData, pl::TDateTime limite, const std::function<bool(Cursor&)>& aceita) {
  if (!Aberto(ds) || ds->FindField(campoData) == nullptr) return false;
  int melhor = -1;
  pl::TDateTime melhorData = 0;
  int i = 0;
  for (ds->First(); !ds->Eof(); ds->Next(), ++i) {
    if (!aceita(*ds)) continue;
    const pl::TDateTime d = DataOuZero(*ds, campoData);
    if (limite > 0 && d > pl::DateOf(limite)) continue;
    if (melhor < 0 || d > melhorData) {
      melhor = i;
      melhorData = d;
    }
  }
  if (melhor < 0) return false;
  ds->First();
  for (int j = 0; j < melhor; ++j) ds->Next();
  return true;
}

bool DoFuncionario(const TCalculoContainer& c, Cursor& ds) {
  return InteiroOuZero(ds, "CODIGOEMPRESA") == c.FCodigoEmpresa &&
         InteiroOuZero(ds, "CODIGOFUNCCONTR") == c.FCodigoFuncContr;
}

// The cursor's order begins with the company and the contract.
bool OrdemPorFuncionario(const Cursor& ds) {
  const std::string indice = pl::UpperCase(ds.GetIndexFieldNames());
  return indice == "CODIGOEMPRESA;CODIGOFUNCCONTR" || indice.rfind("CODIGOEMPRESA;CODIGOFUNCCONTR;", 0) == 0;
}

// Posicionar over the employee's rows only, when they lie together in the
// cursor's order: the same row is chosen and the cursor is left as the whole
// walk leaves it (on the row, or at the end when there is none).
bool PosicionarFuncionario(const TCalculoContainer& c, Cursor* ds, const char* campoData, pl::TDateTime limite) {
  if (!Aberto(ds) || ds->Filtered() || !OrdemPorFuncionario(*ds))
    return Posicionar(ds, campoData, limite, [&](Cursor& r) { return DoFuncionario(c, r); });
  if (ds->FindField(campoData) == nullptr) return false;
  pl::TBookmark melhor;
  pl::TDateTime melhorData = 0;
  if (ds->Locate("CODIGOEMPRESA;CODIGOFUNCCONTR", pl::Variant({c.FCodigoEmpresa, c.FCodigoFuncContr}))) {
    for (; !ds->Eof() && DoFuncionario(c, *ds); ds->Next()) {
      const pl::TDateTime d = DataOuZero(*ds, campoData);
      if (limite > 0 && d > pl::DateOf(limite)) continue;
      if (!melhor.Valid() || d > melhorData) {
        melhor = ds->GetBookmark();
        melhorData = d;
      }
    }
  }
  if (!melhor.Valid()) {
    ds->Last();
    ds->Next();
    return false;
  }
  ds->GotoBookmark(melhor);
  if (ds->RecNo() == 1) ds->First();
  return true;
}

// Date of the employee's history row in force at the end of the period.
pl::Variant Historico(const TCalculoContainer& c, Cursor* ds, const char* campo) {
  return PosicionarFuncionario(c, ds, campo, c.FDataFinal) ? Data(*ds, campo) : kNulo;
}

bool Ferias(const TCalculoContainer& c) {
  return c.FCodigoTipoCalc == tncfFerias || c.FCodigoTipoCalc == tncfFeriasColet;
}

// The receipt of the employee in hand, positioned on the one being
// calculated (the run's receipt sequence) when the cursor holds several.
bool ReciboDoFuncionario(const TCalculoContainer& c) {
  Cursor* rf = c.curReciboFerias.get();
  if (!NaLinha(rf)) return false;
  if (DoFuncionario(c, *rf) && (c.FSeqReciboFerias == 0 || rf->FindField("SEQRECIBOFERIAS") == nullptr ||
                                InteiroOuZero(*rf, "SEQRECIBOFERIAS") == c.FSeqReciboFerias))
    return true;
  return rf->Locate("CODIGOEMPRESA;CODIGOFUNCCONTR", pl::Variant({c.FCodigoEmpresa, c.FCodigoFuncContr}));
}

// Annuity code from the company, else from the employee's union, else from
// the employee's annuity history.
int CodigoAnuidade(const TCalculoContainer& c, const char* colunaEmpresa, const char* colunaSind,
                   const char* colunaHistorico) {
  int codigo = 0;
  if (Cursor* cfg = c.FcurCfgEmpresaMox.get();
      Aberto(cfg) && cfg->Locate("CODIGOEMPRESA", pl::Variant(c.FCodigoEmpresa)))
    codigo = InteiroOuZero(*cfg, colunaEmpresa);
  if (codigo == 0 && NaLinha(c.FcurFuncionario.get())) {
    const int sind = InteiroOuZero(*c.FcurFuncionario, "CODIGOSIND");
    if (Cursor* s = c.curSindicato.get(); sind != 0 && Aberto(s) && s->Locate("CODIGOSIND", pl::Variant(sind)))
      codigo = InteiroOuZero(*s, colunaSind);
  }
  if (codigo == 0) {
    if (Cursor* h = c.FcurFuncHistAnuidade.get();
        Aberto(h) && h->Locate("CODIGOEMPRESA;CODIGOFUNCCONTR", pl::Variant({c.FCodigoEmpresa, c.FCodigoFuncContr})))
      codigo = InteiroOuZero(*h, colunaHistorico);
  }
  return codigo;
}

pl::Variant DataAnuidade(const TCalculoContainer& c, int codigo) {
  Cursor* t = c.curTabelaAnuidade.get();
  if (codigo == 0 || !Aberto(t)) return kNulo;
  return Posicionar(t, "DATAINICIAL", c.FDataFinal,
                    [&](Cursor& r) { return InteiroOuZero(r, "CODIGOANUIDADE") == codigo; })
             ? Data(*t, "DATAINICIAL")
             : kNulo;
}

}  // namespace

bool GravaHistCalculoMensal(const TCalculoContainer& c) {
  const int tipo = c.FCodigoTipoCalc;
  return c.FCalculoComProcessos && (tipo == 1 || tipo == 5 || tipo == 7 || tipo == 50 || tipo == 52);
}

std::vector<TColunaHistCalculo> MontarHistCalculoMensal(TCalculoContainer& c, const pl::Variant& seq) {
  const int tipo = c.FCodigoTipoCalc;
  std::vector<TColunaHistCalculo> r;
  auto col = [&](const char* nome, const pl::Variant& v) { r.push_back({nome, v}); };
  col("CODIGOEMPRESA", c.FCodigoEmpresa);
  col("CODIGOFUNCCONTR", c.FCodigoFuncContr);
  col("SEQ", seq);
  col("CODIGOPERCALCULO", tipo == 1 || tipo == 5 || tipo == 7 ? pl::Variant(c.FCodigoPerCalc) : kNulo);
  col("DATACARGO", NaLinha(c.FcurFuncCargo.get()) ? Data(*c.FcurFuncCargo, "DATAINICIAL") : kNulo);
  // A vacation reads the employee's first schedule entry.
  pl::Variant escala = kNulo;
  if (Ferias(c) && ReciboDoFuncionario(c)) {
    Cursor* e = c.FcurFuncEscala.get();
    if (Aberto(e) && e->Locate("CODIGOEMPRESA;CODIGOFUNCCONTR", pl::Variant({c.FCodigoEmpresa, c.FCodigoFuncContr})))
      escala = Data(*e, "DATAINICIAL");
  } else {
    escala = Historico(c, c.FcurFuncEscala.get(), "DATAINICIAL");
  }
  col("DATAESCALA", escala);
  col("DATALOCAL", Historico(c, c.FcurFuncLocal.get(), "DATATRANSF"));
  const bool salario = NaLinha(c.FcurFuncSalario.get());
  col("DATASALARIO", salario ? Data(*c.FcurFuncSalario, "DATAINICIAL") : kNulo);

  Cursor* s = c.curSindicato.get();
  const bool sind = NaLinha(s) && !Inteiro(*s, "CODIGOSIND").IsNull();
  col("CODIGOSIND", sind ? Inteiro(*s, "CODIGOSIND") : kNulo);
  for (const char* campo : {"DATASINDCONVENCAO", "DATASINDCONTRIB1", "DATASINDCONTRIB2", "DATASINDCONTRIB3",
                            "DATASINDCONTRIB4", "DATASINDCONTRIB5", "DATASINDCONTRIB6"})
    col(campo, sind ? Data(*s, campo) : kNulo);
  col("DATAFUNCSINDICATO",
      NaLinha(c.FcurFuncionario.get()) ? Data(*c.FcurFuncionario, "DATAFUNCSINDICATO") : kNulo);
  col("DATAESCALAVALETRANSP", Historico(c, c.FcurFuncEscalaValeTransp.get(), "DATAINICIAL"));
  col("DATASINDNORMATIVO", sind ? Data(*s, "DATASINDNORMATIVO") : kNulo);

  col("DATAANUIDADEITEM", DataAnuidade(c, CodigoAnuidade(c, "CODIGOANUIDADE", "CODIGOANUIDADE", "CODIGOANUIDADE")));
  col("DATAANUIDADETEMPOSERVICO",
      DataAnuidade(c, CodigoAnuidade(c, "ANUIDADETEMPOSERVICO", "ANUIDADETEMPOSERVICO", "ANUIDADETEMPOSERVICO")));

  const pl::TDateTime refAssiduidade =
      tipo == 1 && c.FTemFerias ? c.FDataInicioPerAquis : pl::EncodeDate(pl::YearOf(c.FCompet), 1, 1);
  Cursor* a = c.FcurAssiduidade.get();
  col("DATAASSIDUIDADEDETALHE",
      Posicionar(a, "DATAINICIAL", refAssiduidade,
                 [&](Cursor& l) { return InteiroOuZero(l, "CODIGOASSIDUIDADE") == c.FCodigoAssiduidade; })
          ? Data(*a, "DATAINICIAL")
          : kNulo);
  col("DATAFUNCEXCECAOQUEBRACAIXA",
      NaLinha(c.FcurFuncExcecaoQuebraCaixa.get()) ? Data(*c.FcurFuncExcecaoQuebraCaixa, "DATAINICIAL") : kNulo);
  col("DATAQUEBRACAIXAEMPRESA",
      NaLinha(c.curQuebraCaixaEmpresa.get()) ? Data(*c.curQuebraCaixaEmpresa, "DATAINICIAL") : kNulo);
  Cursor* ad = c.FcurFuncAdicional.get();
  col("DATAFUNCADICIONAL",
      Aberto(ad) && ad->Locate("CODIGOEMPRESA;CODIGOFUNCCONTR", pl::Variant({c.FCodigoEmpresa, c.FCodigoFuncContr}))
          ? Data(*ad, "DATAINICIAL")
          : kNulo);
  col("DATATABELAINSS", NaLinha(c.curTabelaINSS.get()) ? Data(*c.curTabelaINSS, "DATAINICIAL") : kNulo);
  // The latest date of the IRRF table in force.
  pl::TDateTime irrf = 0;
  if (Cursor* t = c.curTabelaIRRF.get(); Aberto(t))
    for (t->First(); !t->Eof(); t->Next()) irrf = std::max(irrf, DataOuZero(*t, "DATAINICIAL"));
  col("DATAIRRF", irrf > 0 ? pl::Variant::FromDate(irrf) : kNulo);
  Cursor* fr = c.FcurFaixaRemun.get();
  col("DATAFAIXAREMUN",
      Aberto(fr) && fr->Locate("CODIGOEMPRESA;CODIGOFUNCCONTR", pl::Variant({c.FCodigoEmpresa, c.FCodigoFuncContr}))
          ? Data(*fr, "COMPETINICIAL")
          : kNulo);

  pl::Variant inicioPerAquis = kNulo, inicioFerias = kNulo, seqRecibo = kNulo;
  if (Ferias(c) && ReciboDoFuncionario(c)) {
    const Cursor& rf = *c.curReciboFerias;
    const int seqRf = rf.FindField("SEQRECIBOFERIAS") != nullptr ? InteiroOuZero(rf, "SEQRECIBOFERIAS") : c.FSeqReciboFerias;
    const pl::TField* perc = rf.FindField("PERCENTUALRECIBOFERIAS");
    const double percentual = perc == nullptr || perc->IsNull() ? 0.0 : perc->AsFloat();
    if ((seqRf == 1 && percentual <= 0) || (seqRf > 1 && percentual > 0)) {
      inicioPerAquis = Data(rf, "DATAINICIAL");
      inicioFerias = Data(rf, "DATAINICIALFERIAS");
      seqRecibo = c.FSeqReciboFerias;
    }
  }
  col("DATAINICIAL", inicioPerAquis);
  col("DATAINICIALFERIAS", inicioFerias);
  col("SEQRECIBOFERIAS", seqRecibo);
  col("SEQFUNCSALARIO", salario ? Inteiro(*c.FcurFuncSalario, "SEQ") : kNulo);
  col("CODIGOSINDDISSIDIO", sind ? Inteiro(*s, "CODIGOSINDDISSIDIO") : kNulo);
  return r;
}

void InserirHistCalculoMensal(const std::vector<TColunaHistCalculo>& colunas, pl::TnDMConexao* con) {
  std::string nomes;
  std::vector<pl::Variant> valores;
  for (const auto& col : colunas) {
    nomes += (nomes.empty() ? "" : ", ") + col.nome;
    valores.push_back(col.valor);
  }
  pl::TnDMConexao* conexao = con != nullptr ? con : pl::nDMConexao();
  pl::TCommandInsert bloco("HISTCALCULOMENSAL", nomes,
                           conexao != nullptr ? conexao->PegarTipoCon() : pl::TTipoCon::FireBird);
  bloco.AddValues(valores);
  GravarBlocoCommandInsert(bloco, con);
}

namespace {

const pl::Variant& Coluna(const std::vector<TColunaHistCalculo>& colunas, std::string_view nome) {
  for (const auto& col : colunas)
    if (col.nome == nome) return col.valor;
  return kNulo;
}

// A vacation's row has no period: the earlier row of the same receipt (its
// acquisition-period start, vacation start and sequence, a missing one
// matching a missing one) is the one a recalculation replaces, so that each
// run does not add one more.
void RemoverHistoricoFeriasAnterior(const std::vector<TColunaHistCalculo>& colunas) {
  std::string sql =
      "DELETE FROM HISTCALCULOMENSAL WHERE CODIGOEMPRESA = :CODIGOEMPRESA AND CODIGOFUNCCONTR = :CODIGOFUNCCONTR "
      "AND CODIGOPERCALCULO IS NULL";
  std::vector<pl::Variant> valores{Coluna(colunas, "CODIGOEMPRESA"), Coluna(colunas, "CODIGOFUNCCONTR")};
  for (const char* nome : {"DATAINICIAL", "DATAINICIALFERIAS", "SEQRECIBOFERIAS"}) {
    const pl::Variant& v = Coluna(colunas, nome);
    if (v.IsNull()) {
      sql += std::string(" AND ") + nome + " IS NULL";
    } else {
      sql += std::string(" AND ") + nome + " = :" + nome;
      valores.push_back(v);
    }
  }
  pl::ExecutarSQLDireto(sql, pl::Variant(std::move(valores)));
}

}  // namespace

void TmoxOCalculo::GravarHistoricoDeCalculo() {
  TCalculoContainer& c = *FContainer;
  if (!GravaHistCalculoMensal(c)) return;
  const std::vector<TColunaHistCalculo> colunas = MontarHistCalculoMensal(c, GerarSeqHistCalculoMensal());
  if (Ferias(c)) RemoverHistoricoFeriasAnterior(colunas);
  InserirHistCalculoMensal(colunas);
}
