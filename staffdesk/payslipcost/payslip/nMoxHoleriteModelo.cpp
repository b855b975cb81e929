#include "staffdesk/payslipcost/payslip/nMoxHoleriteModelo.h"

namespace {

// A member without a column leaves the property as it is.
void LerInt(const pl::MapField& m, int& v) {
  if (m.Bound()) v = m->IsNull() ? 0 : m->AsInteger();
}
void LerTxt(const pl::MapField& m, std::string& v) {
  if (m.Bound()) v = m->AsString();
}
void LerData(const pl::MapField& m, pl::TDateTime& v) {
  if (m.Bound()) v = m->IsNull() ? 0 : m->AsDateTime();
}
// Amounts as the column holds them; its scale decides what is kept.
void LerDec(const pl::MapField& m, double& v) {
  if (m.Bound()) v = m->IsNull() ? 0 : m->AsFloat();
}
void GravarInt(const pl::MapField& m, int v) {
  if (m.Bound()) m->SetAsInteger(v);
}
void GravarTxt(const pl::MapField& m, const std::string& v) {
  if (m.Bound()) m->SetAsString(v);
}
void GravarData(const pl::MapField& m, pl::TDateTime v) {
  if (!m.Bound()) return;
  if (v == 0)
    m->Clear();
  else
    m->SetAsDateTime(v);
}
void GravarDec(const pl::MapField& m, double v) {
  if (m.Bound()) m->SetAsFloat(v);
}

}  // namespace

bool EventoProvento(int ATipoEvento) noexcept {
  return ATipoEvento == 1 || ATipoEvento == 2 || ATipoEvento == 5;
}

void TnMoxHoleriteEvento::CarregarDadosParaObjeto(TnMoxMapEvento& AMap) {
  LerInt(AMap.CodigoPercalculo, CodigoPerCalculo);
  LerDec(AMap.BaseEvento, BaseEvento);
  LerTxt(AMap.Chapeira, Chapeira);
  LerTxt(AMap.ClassifOrgan, ClassificacaoOrganograma);
  LerInt(AMap.CodigoEmpresa, CodigoEmpresa);
  LerInt(AMap.CodigoEstab, CodigoEstab);
  LerTxt(AMap.CodigoEstrut, CodigoEstrutura);
  LerInt(AMap.CodigoEvento, CodigoEvento);
  LerInt(AMap.CodigoFuncContr, CodigoFuncContr);
  LerInt(AMap.CodigoOutEmp, CodigoOutEmp);
  LerInt(AMap.CodigoProced, CodigoProced);
  LerTxt(AMap.DescrEvento, Descricao);
  LerInt(AMap.ModoPGTO, ModoPgto);
  LerTxt(AMap.NomeEmpresa, NomeEmpresa);
  LerTxt(AMap.NomeEstab, NomeEstab);
  LerTxt(AMap.NomeFunc, NomeFunc);
  LerTxt(AMap.NomeOutEmp, NomeOutEmp);
  LerTxt(AMap.ReferEvento, Referencia);
  LerInt(AMap.TipoEvento, TipoEvento);
  LerDec(AMap.ValorEvento, Valor);
  LerInt(AMap.CodigoProfTipoAula, CodigoProfTipoAula);
  LerInt(AMap.TipoIntegracao, TipoIntegracao);
}

void TnMoxHoleriteEvento::DevolverDadosParaMap(TnMoxMapEvento& AMap) const {
  GravarInt(AMap.CodigoPercalculo, CodigoPerCalculo);
  GravarDec(AMap.BaseEvento, BaseEvento);
  GravarTxt(AMap.Chapeira, Chapeira);
  GravarTxt(AMap.ClassifOrgan, ClassificacaoOrganograma);
  GravarInt(AMap.CodigoEmpresa, CodigoEmpresa);
  GravarInt(AMap.CodigoEstab, CodigoEstab);
  GravarTxt(AMap.CodigoEstrut, CodigoEstrutura);
  // A line without event leaves the column null.
  if (CodigoEvento == 0) {
    if (AMap.CodigoEvento.Bound()) AMap.CodigoEvento->Clear();
  } else {
    GravarInt(AMap.CodigoEvento, CodigoEvento);
  }
  GravarInt(AMap.CodigoFuncContr, CodigoFuncContr);
  GravarInt(AMap.CodigoOutEmp, CodigoOutEmp);
  GravarInt(AMap.CodigoProced, CodigoProced);
  GravarTxt(AMap.DescrEvento, Descricao);
  GravarInt(AMap.ModoPGTO, ModoPgto);
  GravarTxt(AMap.NomeEmpresa, NomeEmpresa);
  GravarTxt(AMap.NomeEstab, NomeEstab);
  GravarTxt(AMap.NomeFunc, NomeFunc);
  GravarTxt(AMap.NomeOutEmp, NomeOutEmp);
  GravarTxt(AMap.ReferEvento, Referencia);
  GravarInt(AMap.TipoEvento, TipoEvento);
  GravarDec(AMap.ValorEvento, Valor);
  GravarInt(AMap.CodigoProfTipoAula, CodigoProfTipoAula);
  GravarInt(AMap.TipoIntegracao, TipoIntegracao);
}

void TnMoxHoleriteFuncionario::CarregarDadosParaObjeto(TnMoxMapFuncionario& AMap) {
  LerInt(AMap.CodigoPercalculo, CodigoPerCalculo);
  LerTxt(AMap.CBO, CBO);
  LerTxt(AMap.Chapeira, Chapeira);
  LerTxt(AMap.ClassifOrgan, ClassificacaoOrganograma);
  LerInt(AMap.CodigoBanco, CodigoBanco);
  LerInt(AMap.CodigoEmpresa, CodigoEmpresa);
  LerInt(AMap.CodigoEstab, CodigoEstab);
  LerInt(AMap.CodigoFuncContr, CodigoFuncContr);
  LerInt(AMap.CodigoOutEmp, CodigoOutEmp);
  LerInt(AMap.CodigoTipoCalc, CodigoTipoCalculo);
  LerInt(AMap.CodigoTipoContr, CodigoTipoContr);
  LerData(AMap.Compet, Compet);
  LerTxt(AMap.CPFFUNC, CPFFunc);
  LerData(AMap.DataAdm, DataAdm);
  LerData(AMap.DataDem, DataDem);
  LerData(AMap.DataInicial, DataInicial);
  LerData(AMap.DataInicialFolha, DataInicialFolha);
  LerData(AMap.DataFinalFolha, DataFinalFolha);
  LerData(AMap.DataNasc, DataNasc);
  LerData(AMap.DataPGTO, DataPgto);
  LerData(AMap.DataPgtoFolha, DataPgtoFolha);
  LerData(AMap.DataTransf, DataTransf);
  LerTxt(AMap.DescrCargo, Descricaocargo);
  LerTxt(AMap.DescrOrgan, Descrorganograma);
  LerTxt(AMap.DescrTipoCalc, DescrTipoCalculo);
  LerTxt(AMap.DescrTipoInscr, DescrTipoInscr);
  LerTxt(AMap.DigitoAgencia, DigitoAgencia);
  LerTxt(AMap.DigitoConta, DigitoConta);
  LerTxt(AMap.EmiteEnvel, EmiteEnvel);
  LerInt(AMap.FolhaHoraDia, FolhasHoraDia);
  LerInt(AMap.FormaCalculo, FormaCalculo);
  LerInt(AMap.GrauInstr, GrauInstrucao);
  LerTxt(AMap.HoraCent, HoraCent);
  LerTxt(AMap.InscrFederal, Inscrfederal);
  LerInt(AMap.LivroReg, LivroReg);
  LerInt(AMap.ModoPGTO, ModoPgto);
  LerTxt(AMap.NomeBanco, NomeBanco);
  LerTxt(AMap.NomeEmpresa, NomeEmpresa);
  LerTxt(AMap.NomeEstab, NomeEstab);
  LerTxt(AMap.NomeFunc, NomeFunc);
  LerTxt(AMap.NomeMunic, NomeMunic);
  LerTxt(AMap.NomeOutEmp, NomeOutEmp);
  LerInt(AMap.NumeroAgencia, NumeroAgencia);
  LerTxt(AMap.NumeroConta, NumeroConta);
  LerTxt(AMap.NumeroInscrINSS, NumeroInscrINSS);
  LerTxt(AMap.SiglaEstado, SiglaEstado);
  LerTxt(AMap.TipoContr, TipoContr);
  LerInt(AMap.TipoINSCR, TipoInscr);
  LerInt(AMap.TipoQuebraCaixa, TipoQuebraCaixa);
  LerInt(AMap.TipoSalario, TipoSalario);
  LerTxt(AMap.UtilRateio, UtilRateio);
  LerDec(AMap.ValorSal, ValorSal);
  LerTxt(AMap.NumeroCTPS, NumeroCTPS);
  LerTxt(AMap.SerieCTPS, SerieCTPS);
  LerTxt(AMap.SiglaEstadoCTPS, SiglaEstadoCTPS);
  LerTxt(AMap.CEPEnderEstab, CEPEnderEstab);
  LerTxt(AMap.DescrTipoLograd, DescrTipoLograd);
  LerInt(AMap.DemissaoSemDissidio, DemissaoSemDissidio);
  LerTxt(AMap.EnderecoEstab, EnderecoEstab);
  LerInt(AMap.CodigoSindDissidioEmp, CodigoSindDissidioEmp);
  LerTxt(AMap.NumEnderEstab, NumEnderEstab);
  LerTxt(AMap.ComplEnderEstab, ComplEnderEstab);
  LerTxt(AMap.BairroEnderEstab, BairroEnderEstab);
}

void TnMoxHoleriteFuncionario::DevolverDadosParaMap(TnMoxMapFuncionario& AMap) const {
  GravarInt(AMap.CodigoPercalculo, CodigoPerCalculo);
  GravarTxt(AMap.CBO, CBO);
  GravarTxt(AMap.Chapeira, Chapeira);
  GravarTxt(AMap.ClassifOrgan, ClassificacaoOrganograma);
  GravarInt(AMap.CodigoBanco, CodigoBanco);
  GravarInt(AMap.CodigoEmpresa, CodigoEmpresa);
  GravarInt(AMap.CodigoEstab, CodigoEstab);
  GravarInt(AMap.CodigoFuncContr, CodigoFuncContr);
  GravarInt(AMap.CodigoOutEmp, CodigoOutEmp);
  GravarInt(AMap.CodigoTipoCalc, CodigoTipoCalculo);
  GravarInt(AMap.CodigoTipoContr, CodigoTipoContr);
  GravarData(AMap.Compet, Compet);
  GravarTxt(AMap.CPFFUNC, CPFFunc);
  GravarData(AMap.DataAdm, DataAdm);
  GravarData(AMap.DataDem, DataDem);
  GravarData(AMap.DataInicial, DataInicial);
  GravarData(AMap.DataInicialFolha, DataInicialFolha);
  GravarData(AMap.DataFinalFolha, DataFinalFolha);
  GravarData(AMap.DataNasc, DataNasc);
  GravarData(AMap.DataPGTO, DataPgto);
  GravarData(AMap.DataPgtoFolha, DataPgtoFolha);
  GravarData(AMap.DataTransf, DataTransf);
  GravarTxt(AMap.DescrCargo, Descricaocargo);
  GravarTxt(AMap.DescrOrgan, Descrorganograma);
  GravarTxt(AMap.DescrTipoCalc, DescrTipoCalculo);
  GravarTxt(AMap.DescrTipoInscr, DescrTipoInscr);
  GravarTxt(AMap.DigitoAgencia, DigitoAgencia);
  GravarTxt(AMap.DigitoConta, DigitoConta);
  GravarTxt(AMap.EmiteEnvel, EmiteEnvel);
  GravarInt(AMap.FolhaHoraDia, FolhasHoraDia);
  GravarInt(AMap.FormaCalculo, FormaCalculo);
  GravarInt(AMap.GrauInstr, GrauInstrucao);
  GravarTxt(AMap.HoraCent, HoraCent);
  GravarTxt(AMap.InscrFederal, Inscrfederal);
  GravarInt(AMap.LivroReg, LivroReg);
  GravarInt(AMap.ModoPGTO, ModoPgto);
  GravarTxt(AMap.NomeBanco, NomeBanco);
  GravarTxt(AMap.NomeEmpresa, NomeEmpresa);
  GravarTxt(AMap.NomeEstab, NomeEstab);
  GravarTxt(AMap.NomeFunc, NomeFunc);
  GravarTxt(AMap.NomeMunic, NomeMunic);
  GravarTxt(AMap.NomeOutEmp, NomeOutEmp);
  GravarInt(AMap.NumeroAgencia, NumeroAgencia);
  GravarTxt(AMap.NumeroConta, NumeroConta);
  GravarTxt(AMap.NumeroInscrINSS, NumeroInscrINSS);
  GravarTxt(AMap.SiglaEstado, SiglaEstado);
  GravarTxt(AMap.TipoContr, TipoContr);
  GravarInt(AMap.TipoINSCR, TipoInscr);
  GravarInt(AMap.TipoQuebraCaixa, TipoQuebraCaixa);
  GravarInt(AMap.TipoSalario, TipoSalario);
  GravarTxt(AMap.UtilRateio, UtilRateio);
  GravarDec(AMap.ValorSal, ValorSal);
  GravarTxt(AMap.NumeroCTPS, NumeroCTPS);
  GravarTxt(AMap.SerieCTPS, SerieCTPS);
  GravarTxt(AMap.SiglaEstadoCTPS, SiglaEstadoCTPS);
  GravarTxt(AMap.CEPEnderEstab, CEPEnderEstab);
  GravarTxt(AMap.DescrTipoLograd, DescrTipoLograd);
  GravarInt(AMap.DemissaoSemDissidio, DemissaoSemDissidio);
  GravarTxt(AMap.EnderecoEstab, EnderecoEstab);
  GravarInt(AMap.CodigoSindDissidioEmp, CodigoSindDissidioEmp);
  GravarTxt(AMap.NumEnderEstab, NumEnderEstab);
  GravarTxt(AMap.ComplEnderEstab, ComplEnderEstab);
  GravarTxt(AMap.BairroEnderEstab, BairroEnderEstab);
}
