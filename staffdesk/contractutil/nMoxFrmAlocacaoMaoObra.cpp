#include "staffdesk/contractutil/nMoxFrmAlocacaoMaoObra.h"

#include <cmath>

#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/ui/Dialogos.h"

using namespace pl;

namespace staffdesk {

namespace {

TDateTime Data(const TField* f) { return f->IsNull() ? 0 : DateOf(f->AsDateTime()); }
Variant VData(TDateTime d) { return d == 0 ? Variant::Null() : Variant::FromDate(d); }
bool Igual(double a, double b) { return std::fabs(a - b) < 0.0001; }

// The allocated employee's row belongs to the allocation row: the same five values.
bool MesmaAlocacao(const TnClientDataSet& a, const TnClientDataSet& d) {
  return Data(a.FieldByName("DataInicial")) == Data(d.FieldByName("DataInicial")) &&
         Data(a.FieldByName("DataFinal")) == Data(d.FieldByName("DataFinal")) &&
         a.FieldByName("CodigoOutEmp")->AsInteger() == d.FieldByName("CodigoOutEmp")->AsInteger() &&
         Igual(a.FieldByName("CodigoCentroCusto")->AsFloat(), d.FieldByName("CodigoCentroCusto")->AsFloat()) &&
         a.FieldByName("CodigoMotivo")->AsInteger() == d.FieldByName("CodigoMotivo")->AsInteger();
}

}  // namespace

TnMoxFrmAlocacaoMaoObra::TnMoxFrmAlocacaoMaoObra() {
  auto& f = MemTableEhFunc;
  f.AddField("CodigoEmpresa", ftInteger);
  f.AddField("CodigoFuncContr", ftInteger);
  f.AddField("NomeFunc", ftString, 50);
  f.AddField("UltimaTransf", ftDateTime);
  f.AddField("Estado", ftInteger);
  f.AddField("DataAdm", ftDate);
  f.CreateDataSet();
  auto& a = MemTableEhAloc;
  a.AddField("CodigoEmpresa", ftInteger);
  a.AddField("DataInicial", ftDateTime);
  a.AddField("DataFinal", ftDateTime);
  a.AddField("CodigoOutEmp", ftInteger);
  a.AddField("NomeOutEmp", ftString, 200);
  a.AddField("CodigoCentroCusto", ftFloat);
  a.AddField("DescrCentroCusto", ftString, 200);
  a.AddField("CodigoMotivo", ftInteger);
  a.AddField("DescrMotivo", ftString, 100);
  a.AddField("ClassifOrganograma", ftString, 20);
  a.AddField("DescrClassifOrgan", ftString, 30);
  a.AddField("CodigoEstab", ftSmallint);
  a.AddField("NomeEstab", ftString, 100);
  a.CreateDataSet();
  auto& d = MemTableEhFuncAloc;
  d.AddField("CodigoEmpresa", ftInteger);
  d.AddField("CodigoFuncContr", ftInteger);
  d.AddField("NomeFunc", ftString, 50);
  d.AddField("UltimaTransf", ftDateTime);
  d.AddField("DataAdm", ftDate);
  d.AddField("DataInicial", ftDateTime);
  d.AddField("DataFinal", ftDateTime);
  d.AddField("CodigoOutEmp", ftInteger);
  d.AddField("CodigoCentroCusto", ftFloat);
  d.AddField("CodigoMotivo", ftInteger);
  d.CreateDataSet();
}

void TnMoxFrmAlocacaoMaoObra::AdicionarFuncionario(int empresa, int contrato, const std::string& nome,
                                                   TDateTime dataAdm, TDateTime ultimaTransf) {
  MemTableEhFunc.AppendRecord({empresa, contrato, nome, VData(ultimaTransf), 0, VData(dataAdm)});
}

TDateTime TnMoxFrmAlocacaoMaoObra::DataAlocacao() const {
  const TDateTime ultima = Data(MemTableEhFunc.FieldByName("UltimaTransf"));
  return ultima == 0 ? Data(MemTableEhFunc.FieldByName("DataAdm")) : DateOf(DataInicial);
}

void TnMoxFrmAlocacaoMaoObra::ConfigurarFuncAlocado() {
  auto& f = MemTableEhFunc;
  for (f.First(); !f.Eof(); f.Next()) {
    const int contrato = f.FieldByName("CodigoFuncContr")->AsInteger();
    const TDateTime data = DataAlocacao();
    bool alocado = false;
    for (MemTableEhFuncAloc.First(); !MemTableEhFuncAloc.Eof() && !alocado; MemTableEhFuncAloc.Next())
      alocado = MemTableEhFuncAloc.FieldByName("CodigoFuncContr")->AsInteger() == contrato &&
                Data(MemTableEhFuncAloc.FieldByName("DataInicial")) == data;
    f.Edit();
    f.FieldByName("Estado")->SetAsInteger(alocado ? 1 : 0);
    f.Post();
  }
  f.First();
}

std::string TnMoxFrmAlocacaoMaoObra::CorFuncionario() const {
  const auto& f = MemTableEhFunc;
  if (f.FieldByName("Estado")->AsInteger() == 1) return "vermelho";
  const TDateTime ultima = Data(f.FieldByName("UltimaTransf"));
  if (ultima != 0 && ultima >= DateOf(DataInicial)) return "marrom";
  if (ultima == 0) return "azul";
  return "";
}

bool TnMoxFrmAlocacaoMaoObra::LocalizarAlocacao(TDateTime inicio) {
  auto& a = MemTableEhAloc;
  for (a.First(); !a.Eof(); a.Next())
    if (Data(a.FieldByName("DataInicial")) == inicio && Data(a.FieldByName("DataFinal")) == DateOf(DataFinal) &&
        a.FieldByName("CodigoOutEmp")->AsInteger() == CodigoOutEmp &&
        Igual(a.FieldByName("CodigoCentroCusto")->AsFloat(), CodigoCentroCusto) &&
        a.FieldByName("CodigoMotivo")->AsInteger() == CodigoMotivo)
      return true;
  return false;
}

void TnMoxFrmAlocacaoMaoObra::NovaAlocacao(TDateTime inicio) {
  if (LocalizarAlocacao(inicio)) return;
  MemTableEhAloc.AppendRecord({CodigoEmpresa, VData(inicio), VData(DateOf(DataFinal)), CodigoOutEmp, NomeOutEmp,
                               CodigoCentroCusto, NomeCentroCusto, CodigoMotivo, DescrMotivo, ClassifOrgan,
                               DescrOrgan, CodigoEstab, NomeEstab});
}

void TnMoxFrmAlocacaoMaoObra::MoverParaAlocacao(TDateTime inicio) {
  auto& f = MemTableEhFunc;
  const auto& a = MemTableEhAloc;
  MemTableEhFuncAloc.AppendRecord(
      {f.FieldByName("CodigoEmpresa")->AsVariant(), f.FieldByName("CodigoFuncContr")->AsVariant(),
       f.FieldByName("NomeFunc")->AsVariant(), f.FieldByName("UltimaTransf")->AsVariant(),
       f.FieldByName("DataAdm")->AsVariant(), VData(inicio), a.FieldByName("DataFinal")->AsVariant(),
       a.FieldByName("CodigoOutEmp")->AsVariant(), a.FieldByName("CodigoCentroCusto")->AsVariant(),
       a.FieldByName("CodigoMotivo")->AsVariant()});
  f.Delete();
}

void TnMoxFrmAlocacaoMaoObra::AlocarFuncionario() {
  auto& f = MemTableEhFunc;
  if (f.IsEmpty()) return;
  const TDateTime data = DataAlocacao();
  const TDateTime ultima = Data(f.FieldByName("UltimaTransf"));
  if (ultima != 0 && ultima >= data) throw Exception("Funcionário possui alocação com data maior ou igual a data informada.");
  if (ultima == 0 && f.FieldByName("Estado")->AsInteger() == 0 &&
      Data(f.FieldByName("DataAdm")) != DateOf(DataInicial))
    nMessageDlg("Funcionário será alocado na data de admissão", mtInformation, {"Ok"});
  const int contrato = f.FieldByName("CodigoFuncContr")->AsInteger();
  for (MemTableEhFuncAloc.First(); !MemTableEhFuncAloc.Eof(); MemTableEhFuncAloc.Next())
    if (MemTableEhFuncAloc.FieldByName("CodigoFuncContr")->AsInteger() == contrato &&
        Data(MemTableEhFuncAloc.FieldByName("DataInicial")) == data)
      throw Exception("Funcionário já está alocado na data informada.");
  NovaAlocacao(data);
  MoverParaAlocacao(data);
  DetalheAberto = true;
}

void TnMoxFrmAlocacaoMaoObra::AlocarTodos() {
  auto& f = MemTableEhFunc;
  const TDateTime inicio = DateOf(DataInicial);
  auto livre = [&] {
    return f.FieldByName("Estado")->AsInteger() == 0 && Data(f.FieldByName("UltimaTransf")) < inicio;
  };
  bool algum = false;
  for (f.First(); !f.Eof() && !algum; f.Next()) algum = livre();
  if (!algum) return;
  NovaAlocacao(inicio);
  f.First();
  while (!f.Eof()) {
    if (livre() && !(Data(f.FieldByName("UltimaTransf")) == 0 && Data(f.FieldByName("DataAdm")) != inicio)) {
      LocalizarAlocacao(inicio);
      MoverParaAlocacao(inicio);  // the row goes; the cursor is on the next one
      continue;
    }
    f.Next();
  }
  DetalheAberto = true;
}

void TnMoxFrmAlocacaoMaoObra::DevolverFuncionario() {
  auto& d = MemTableEhFuncAloc;
  auto& f = MemTableEhFunc;
  bool achou = false;
  for (f.First(); !f.Eof() && !achou; f.Next())
    achou = f.FieldByName("CodigoEmpresa")->AsInteger() == d.FieldByName("CodigoEmpresa")->AsInteger() &&
            f.FieldByName("CodigoFuncContr")->AsInteger() == d.FieldByName("CodigoFuncContr")->AsInteger();
  if (achou) {
    f.Prior();
    f.Edit();
    f.FieldByName("Estado")->SetAsInteger(0);
    f.Post();
  } else {
    f.AppendRecord({d.FieldByName("CodigoEmpresa")->AsVariant(), d.FieldByName("CodigoFuncContr")->AsVariant(),
                    d.FieldByName("NomeFunc")->AsVariant(), d.FieldByName("UltimaTransf")->AsVariant(), 0,
                    d.FieldByName("DataAdm")->AsVariant()});
  }
  d.Delete();
}

bool TnMoxFrmAlocacaoMaoObra::LocalizarAlocacaoDoFuncionario() {
  const auto& d = MemTableEhFuncAloc;
  auto& a = MemTableEhAloc;
  for (a.First(); !a.Eof(); a.Next())
    if (MesmaAlocacao(a, d)) return true;
  return false;
}

bool TnMoxFrmAlocacaoMaoObra::AlocacaoTemFuncionarios() {
  const auto& a = MemTableEhAloc;
  auto& d = MemTableEhFuncAloc;
  for (d.First(); !d.Eof(); d.Next())
    if (MesmaAlocacao(a, d)) return true;
  return false;
}

void TnMoxFrmAlocacaoMaoObra::RemoverFuncionario() {
  if (MemTableEhFuncAloc.IsEmpty()) return;
  const bool temAlocacao = LocalizarAlocacaoDoFuncionario();
  DevolverFuncionario();
  if (temAlocacao && !AlocacaoTemFuncionarios()) MemTableEhAloc.Delete();
}

void TnMoxFrmAlocacaoMaoObra::RemoverAlocacao() {
  auto& a = MemTableEhAloc;
  if (a.IsEmpty()) return;
  if (nMessageDlg("Deseja realmente excluir esta locação?", mtConfirmation, {"Sim", "Não"}, 0, 1) != 0) return;
  while (AlocacaoTemFuncionarios()) DevolverFuncionario();  // positioned on the employee found
  a.Delete();
  a.First();
}

void TnMoxFrmAlocacaoMaoObra::SelecionarAlocacao() {
  if (MemTableEhAloc.IsEmpty()) return;
  if (OnSetAlocacao) OnSetAlocacao();
  ConfigurarFuncAlocado();
  DetalheAberto = !DetalheAberto;
}

void TnMoxFrmAlocacaoMaoObra::RemoverAlocacoesVazias() {
  auto& a = MemTableEhAloc;
  a.First();
  while (!a.Eof()) {
    if (!AlocacaoTemFuncionarios()) {
      a.Delete();
      continue;
    }
    a.Next();
  }
}

}  // namespace staffdesk
