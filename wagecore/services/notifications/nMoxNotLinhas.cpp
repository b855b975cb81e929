// Published properties and compared values of the result rows of the checks.
#include "platform/core/Variant.h"
#include "wagecore/services/notifications/nMoxNotChecagens.h"

namespace {

using P = pl::TnPropriedadesNotificacao;

// A date property: no value for an empty date.
pl::Variant Data(pl::TDateTime d) { return d == 0 ? pl::Variant::Null() : pl::Variant::FromDate(d); }

// Appends without looking for an entry of the same name, so the order of the calls is the order of
// the list. The value is taken as a Variant by value, which lets numbers, texts and dates convert
// at the call and then be moved in.
void Add(P& p, const char* nome, pl::Variant v) { p.push_back({nome, std::move(v)}); }

}  // namespace

void TnMoxNotNotificacaoFuncFerias::Propriedades(P& p) const {
  // The base goes first, here and in the rows below, so CodigoFuncContr and NomeFunc come before
  // the entries of the class itself.
  TnMoxNotNotificacaoFunc::Propriedades(p);
  Add(p, "DiasFaltas", DiasFaltas);
  Add(p, "Quantidade", Quantidade);
  Add(p, "DiasAfast", DiasAfast);
  Add(p, "DiasSaldos", DiasSaldos);
  Add(p, "DiasPagos", DiasPagos);
  Add(p, "Tipo", Tipo);
  Add(p, "DataAdmissao", Data(DataAdmissao));
  Add(p, "PerDataIni", Data(PerDataIni));
  Add(p, "PerDataFim", Data(PerDataFim));
  Add(p, "DataLimPgto", Data(DataLimPgto));
}
// What is written here decides whether AdicionarSemDuplicar keeps a row: within one company and
// employee, two rows of this class are the same when these six values agree. Quantidade,
// DiasSaldos, DiasPagos and Tipo are published but not compared, so a later row that differs just
// in them is dropped.
void TnMoxNotNotificacaoFuncFerias::Chave(TnChaveNotificacao& k) const {
  // The base writes CodigoFuncContr. Without it, two employees with equal dates and day counts
  // would end up sharing one row.
  TnMoxNotNotificacaoFunc::Chave(k);
  k << DataLimPgto << DataAdmissao << PerDataIni << PerDataFim << DiasFaltas << DiasAfast;
}

void TnMoxNotNotificacaoFuncProgFerias::Propriedades(P& p) const {
  TnMoxNotNotificacaoFunc::Propriedades(p);
  Add(p, "Adto13", Adto13);
  Add(p, "DescAdto", DescAdto);
  Add(p, "DiasAbono", DiasAbono);
  Add(p, "DiasFerias", DiasFerias);
  Add(p, "DataAdmissao", Data(DataAdmissao));
  Add(p, "DataFinal", Data(DataFinal));
  Add(p, "DataInicial", Data(DataInicial));
  Add(p, "DataPgto", Data(DataPgto));
  Add(p, "DataIniPerFerias", Data(DataIniPerFerias));
  Add(p, "DataAbono", Data(DataAbono));
}
// The two dates alone tell the rows of an employee apart. A second row with the same DataInicial
// and DataIniPerFerias is dropped even if DiasFerias, DiasAbono or DataPgto differ.
void TnMoxNotNotificacaoFuncProgFerias::Chave(TnChaveNotificacao& k) const {
  TnMoxNotNotificacaoFunc::Chave(k);
  k << DataInicial << DataIniPerFerias;
}

void TnMoxNotNotificacaoFuncExp::Propriedades(P& p) const {
  TnMoxNotNotificacaoFunc::Propriedades(p);
  Add(p, "DiasTrab", DiasTrab);
  Add(p, "DiasContratoExp", DiasContratoExp);
  Add(p, "DiasProrrExp", DiasProrrExp);
  Add(p, "DataAdmissao", Data(DataAdmissao));
  Add(p, "DataVencContrato", Data(DataVencContrato));
  Add(p, "DataVencProrrogacao", Data(DataVencProrrogacao));
}
void TnMoxNotNotificacaoFuncExp::Chave(TnChaveNotificacao& k) const {
  TnMoxNotNotificacaoFunc::Chave(k);
  // The six values published by this class are all compared, so a change in any one of them gives
  // a separate row.
  k << DataAdmissao << DiasTrab << DiasContratoExp << DataVencContrato << DiasProrrExp << DataVencProrrogacao;
}

void TnMoxNotNotificacaoFuncEfetExp::Propriedades(P& p) const {
  TnMoxNotNotificacaoFunc::Propriedades(p);
  Add(p, "ValorUltimoSal", ValorUltimoSal);
  Add(p, "DiasProrrogacao", DiasProrrogacao);
  Add(p, "DataAdmissao", Data(DataAdmissao));
  Add(p, "DataUltimoSal", Data(DataUltimoSal));
  Add(p, "DataVencProrr", Data(DataVencProrr));
}
void TnMoxNotNotificacaoFuncEfetExp::Chave(TnChaveNotificacao& k) const {
  TnMoxNotNotificacaoFunc::Chave(k);
  // A new ValorUltimoSal or DataUltimoSal makes a new row even when the contract dates stay the
  // same.
  k << DataAdmissao << DiasProrrogacao << DataVencProrr << DataUltimoSal << ValorUltimoSal;
}

void TnMoxNotNotificacaoFuncCNH::Propriedades(P& p) const {
  TnMoxNotNotificacaoFunc::Propriedades(p);
  Add(p, "CategoriaCNH", CategoriaCNH);
  Add(p, "NumeroCNH", NumeroCNH);
  Add(p, "DataAdmissao", Data(DataAdmissao));
  Add(p, "DataValidade", Data(DataValidade));
}
void TnMoxNotNotificacaoFuncCNH::Chave(TnChaveNotificacao& k) const {
  TnMoxNotNotificacaoFunc::Chave(k);
  // The order of the values does not matter for the result as long as it is the same for each row
  // of the class, because keys are compared as whole texts.
  k << DataAdmissao << NumeroCNH << CategoriaCNH << DataValidade;
}

void TnMoxNotNotificacaoSeguroVida::Propriedades(P& p) const {
  TnMoxNotNotificacaoFunc::Propriedades(p);
  Add(p, "NumeroApolice", NumeroApolice);
  Add(p, "DataAdmissaoFunc", Data(DataAdmissaoFunc));
  Add(p, "DataValidadeSeg", Data(DataValidadeSeg));
}
void TnMoxNotNotificacaoSeguroVida::Chave(TnChaveNotificacao& k) const {
  TnMoxNotNotificacaoFunc::Chave(k);
  k << DataAdmissaoFunc << NumeroApolice << DataValidadeSeg;
}

void TnMoxNotNotificacaoFuncExameMedico::Propriedades(P& p) const {
  TnMoxNotNotificacaoFunc::Propriedades(p);
  Add(p, "CodigoExame", CodigoExame);
  Add(p, "NomeExame", NomeExame);
  Add(p, "DataExame", Data(DataExame));
}
void TnMoxNotNotificacaoFuncExameMedico::Chave(TnChaveNotificacao& k) const {
  TnMoxNotNotificacaoFunc::Chave(k);
  // NomeExame is left out, so two rows with one code and date count as equal even if their names
  // are written differently.
  k << CodigoExame << DataExame;
}

void TnMoxNotNotificacaoFuncExameRetAfast::Propriedades(P& p) const {
  TnMoxNotNotificacaoFunc::Propriedades(p);
  Add(p, "CodigoSitAfast", CodigoSitAfast);
  Add(p, "NomeSitAfast", NomeSitAfast);
  Add(p, "NomeCargo", NomeCargo);
  Add(p, "DataAfast", Data(DataAfast));
  Add(p, "DataTermino", Data(DataTermino));
}
void TnMoxNotNotificacaoFuncExameRetAfast::Chave(TnChaveNotificacao& k) const {
  TnMoxNotNotificacaoFunc::Chave(k);
  // DataTermino is compared, so the same absence with another end date is a separate row;
  // NomeSitAfast and NomeCargo do not count.
  k << CodigoSitAfast << DataAfast << DataTermino;
}

void TnMoxNotNotificacaoFuncExameMudCargo::Propriedades(P& p) const {
  TnMoxNotNotificacaoFunc::Propriedades(p);
  Add(p, "DataAlteracao", Data(DataAlteracao));
  Add(p, "CodigoCargo", CodigoCargo);
  Add(p, "CBO", CBO);
  Add(p, "NomeCargo", NomeCargo);
}
void TnMoxNotNotificacaoFuncExameMudCargo::Chave(TnChaveNotificacao& k) const {
  TnMoxNotNotificacaoFunc::Chave(k);
  // CBO and NomeCargo are published but not compared; the code and the date of the change decide.
  k << CodigoCargo << DataAlteracao;
}

// Sets number and name together so that they stay in step: 2 gives "Empresa". A number outside 1
// to 3, such as 7, is still stored, with an empty name.
void TnMoxNotNotificacaoFuncDoc::SetRespNumero(int v) {
  RespNumero_ = v;
  RespNome = v == 1 ? "Funcionario" : v == 2 ? "Empresa" : v == 3 ? "Escritorio" : "";
}
void TnMoxNotNotificacaoFuncDoc::Propriedades(P& p) const {
  TnMoxNotNotificacaoFunc::Propriedades(p);
  Add(p, "CodigoDoc", CodigoDoc);
  Add(p, "NomeDoc", NomeDoc);
  Add(p, "RespNumero", RespNumero_);
  Add(p, "RespNome", RespNome);
}
void TnMoxNotNotificacaoFuncDoc::Chave(TnChaveNotificacao& k) const {
  TnMoxNotNotificacaoFunc::Chave(k);
  // RespNome is not written because SetRespNumero derives it from RespNumero_, which is already in
  // the key. NomeDoc does count, so one code under two names gives two rows.
  k << CodigoDoc << NomeDoc << RespNumero_;
}

void TnMoxNotNotificacaoFuncDocDepend::Propriedades(P& p) const {
  TnMoxNotNotificacaoFunc::Propriedades(p);
  Add(p, "CodigoDependente", CodigoDependente);
  Add(p, "NomeDependente", NomeDependente);
  Add(p, "DataVacinacao", Data(DataVacinacao));
  Add(p, "DataEducacao", Data(DataEducacao));
}
void TnMoxNotNotificacaoFuncDocDepend::Chave(TnChaveNotificacao& k) const {
  TnMoxNotNotificacaoFunc::Chave(k);
  // The dependant's code is part of the key, so an employee can have one row for each dependant
  // even when the dates are equal.
  k << CodigoDependente << NomeDependente << DataVacinacao << DataEducacao;
}

void TnMoxNotNotificacaoFuncEvento::Propriedades(P& p) const {
  TnMoxNotNotificacaoFunc::Propriedades(p);
  Add(p, "CodigoEvento", CodigoEvento);
  Add(p, "DescrEvento", DescrEvento);
  Add(p, "DataCompet", Data(DataCompet));
  Add(p, "Valor", Valor);
}
// Writes nothing, not even the employee code of the base. ChaveLinha then returns an empty key and
// the row is added whatever is already listed, so two events with equal code, date and value both
// stay. Calling the base here would reduce them to one row per employee.
void TnMoxNotNotificacaoFuncEvento::Chave(TnChaveNotificacao&) const {}

void TnMoxNotNotificacaoRetAfast::Propriedades(P& p) const {
  TnMoxNotNotificacaoFunc::Propriedades(p);
  Add(p, "CodigoAfast", CodigoAfast);
  Add(p, "DescrAfast", DescrAfast);
  Add(p, "DataAfast", Data(DataAfast));
  Add(p, "DataTermino", Data(DataTermino));
  Add(p, "DataRetAfast", Data(DataRetAfast));
  Add(p, "DataPrevTermino", Data(DataPrevTermino));
}
void TnMoxNotNotificacaoRetAfast::Chave(TnChaveNotificacao& k) const {
  TnMoxNotNotificacaoFunc::Chave(k);
  // DataRetAfast and DescrAfast stay out of the comparison: a row that repeats the other dates and
  // the code is dropped even if its return date differs.
  k << DataAfast << DataTermino << DataPrevTermino << CodigoAfast;
}

void TnMoxNotNotificacaoDebitoFolha::Propriedades(P& p) const {
  TnMoxNotNotificacaoFunc::Propriedades(p);
  Add(p, "DataPgto", Data(DataPgto));
  Add(p, "ValorDebito", ValorDebito);
  Add(p, "Saldo", Saldo);
  Add(p, "TipoMovimento", TipoMovimento);
}
void TnMoxNotNotificacaoDebitoFolha::Chave(TnChaveNotificacao& k) const {
  TnMoxNotNotificacaoFunc::Chave(k);
  // TipoMovimento is not compared, so rows of one employee with equal date, debit and balance
  // become one.
  k << DataPgto << ValorDebito << Saldo;
}

void TnMoxNotNotificacaoAvisoPrevio::Propriedades(P& p) const {
  TnMoxNotNotificacaoFunc::Propriedades(p);
  Add(p, "AvisoPrevio", AvisoPrevio);
  Add(p, "DataResc", Data(DataResc));
  Add(p, "DataAvPrevio", Data(DataAvPrevio));
  Add(p, "CodigoCausa", CodigoCausa);
  Add(p, "DescrCausa", DescrCausa);
  Add(p, "DataPgtoResc", Data(DataPgtoResc));
}
void TnMoxNotNotificacaoAvisoPrevio::Chave(TnChaveNotificacao& k) const {
  TnMoxNotNotificacaoFunc::Chave(k);
  // The six published values of this class are compared, the description of the cause included.
  k << AvisoPrevio << DataResc << DataAvPrevio << CodigoCausa << DescrCausa << DataPgtoResc;
}

void TnMoxNotNotificacaoEstab::Propriedades(P& p) const {
  TnMoxNotNotificacaoFunc::Propriedades(p);
  Add(p, "Codigo", Codigo);
  Add(p, "DataInicial", Data(DataInicial));
  Add(p, "DataFinal", Data(DataFinal));
  Add(p, "DescrMotivo", DescrMotivo);
}
void TnMoxNotNotificacaoEstab::Chave(TnChaveNotificacao& k) const {
  TnMoxNotNotificacaoFunc::Chave(k);
  // DataFinal counts here, so two periods that start on the same day with the same code but end on
  // different days are two rows. DescrMotivo does not count.
  k << DataInicial << Codigo << DataFinal;
}

void TnMoxNotNotificacao30AntDataBase::Propriedades(P& p) const {
  TnMoxNotNotificacaoFunc::Propriedades(p);
  Add(p, "MesDataBase", Data(MesDataBase));
}
void TnMoxNotNotificacao30AntDataBase::Chave(TnChaveNotificacao& k) const {
  TnMoxNotNotificacaoFunc::Chave(k);
  // Leaves at most one row per employee for each value of MesDataBase.
  k << MesDataBase;
}

void TnMoxNotNotificacaoFuncAvPrevioProp::Propriedades(P& p) const {
  TnMoxNotNotificacaoFunc::Propriedades(p);
  Add(p, "QuantDias", QuantDias);
  Add(p, "SobreFerias", SobreFerias);
  Add(p, "Sobre13", Sobre13);
}
void TnMoxNotNotificacaoFuncAvPrevioProp::Chave(TnChaveNotificacao& k) const {
  TnMoxNotNotificacaoFunc::Chave(k);
  // A recalculation that changes any of the three amounts gives a new row instead of being taken
  // as a repeat.
  k << QuantDias << SobreFerias << Sobre13;
}

void TnMoxNotNotificacaoFuncPerConflit::Propriedades(P& p) const {
  TnMoxNotNotificacaoFunc::Propriedades(p);
  Add(p, "Codigo", Codigo);
  Add(p, "DataInicial", Data(DataInicial));
  Add(p, "DataFinal", Data(DataFinal));
  Add(p, "DescrAfast", DescrAfast);
}
void TnMoxNotNotificacaoFuncPerConflit::Chave(TnChaveNotificacao& k) const {
  TnMoxNotNotificacaoFunc::Chave(k);
  // The end date is left out, unlike in TnMoxNotNotificacaoEstab: periods with the same start and
  // code are one row even if they end on different days.
  k << DataInicial << Codigo;
}
