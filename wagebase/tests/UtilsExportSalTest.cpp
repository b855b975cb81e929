// FEBRABAN-style codes of the salary credit layouts.
#include <gtest/gtest.h>

#include <string>

#include "platform/core/DateUtils.h"
#include "platform/core/ModeFlags.h"
#include "wagebase/salarypayment/Dadossalario.h"
#include "wagebase/salarypayment/nmoxUtilsExportSal.h"

namespace {

TnmoxUtilsExportSal Codigos(int tipoConta, double valor = 0, double limiar = 0) {
  TnmoxUtilsExportSal c;
  c.TipoConta = tipoConta;
  c.ValorCredito = valor;
  c.ValorTransfEletronica = limiar;
  return c;
}

TEST(UtilsExportSal, CodigoOperECamaraPeloTipoDeContaELimiar) {
  struct Caso {
    int tipoConta;
    double valor, limiar;
    const char* oper;
    const char* camara;
  } casos[] = {
      {1, 5000, 1000, "01", "000"},
      {2, 5000, 1000, "05", "000"},
      {3, 5000, 0, "03", "700"},       // no threshold: stays a DOC whatever the amount
      {3, 999.99, 1000, "03", "700"},  // below the threshold
      {3, 1000, 1000, "41", "018"},    // equal: TED
      {3, 1500, 1000, "41", "018"},
      {4, 5000, 1000, "04", "000"},  // no other code changes with the amount
      // An electronic account is credited as a checking account; a cheque is
      // FEBRABAN's cheque for payment; no type has no form.
      {5, 0, 0, "01", "000"},
      {6, 0, 0, "02", "000"},
      {0, 0, 0, "00", "000"},
  };
  for (const Caso& c : casos) {
    const TnmoxUtilsExportSal u = Codigos(c.tipoConta, c.valor, c.limiar);
    EXPECT_EQ(u.PegarCodigoOper(), c.oper) << c.tipoConta << " " << c.valor << " " << c.limiar;
    EXPECT_EQ(u.PegarCodigoCamera(), c.camara) << c.tipoConta << " " << c.valor << " " << c.limiar;
  }
}

TEST(UtilsExportSal, CodigosPix) {
  // Salaries to a savings account are salaries too ("20" is the suppliers' service).
  struct Caso {
    int tipoConta;
    const char* oper;
    const char* tipo;
  } casos[] = {{1, "30", "01"}, {2, "30", "03"}, {3, "20", "01"}, {4, "30", "02"}, {0, "20", "01"}};
  for (const Caso& c : casos) {
    EXPECT_EQ(Codigos(c.tipoConta).PegarCodigoOperPixFebraban(), c.oper) << c.tipoConta;
    EXPECT_EQ(Codigos(c.tipoConta).PegarTipoContaPixFebraban(), c.tipo) << c.tipoConta;
  }
}

TEST(UtilsExportSal, CodigoTipoPgto) {
  struct Caso {
    const char* tipoGeracao;
    int tipoConta;
    bool diretor;
    int tipoContr, identServ;
    const char* esperado;
  } casos[] = {
      // An alimony beneficiary was once "20" (suppliers); alimony is one of
      // the salaries' entries in Itaú's layout (HP10), so it goes with them,
      // but never as a director's dividend, and not into a savings account.
      {"P", 1, false, 0, 0, "30"}, {"P", 1, true, 4, 7, "30"},  {"P", 2, false, 0, 0, "20"},
      {"T", 4, true, 4, 7, "20"},  {"F", 1, false, 4, 7, "30"}, {"F", 4, true, 4, 7, "07"},
      {"F", 1, true, 8, 12, "12"}, {"F", 1, true, 8, 0, "30"},  {"F", 1, true, 5, 7, "30"},
      {"F", 2, true, 4, 7, "20"},   // Itaú takes no salary into a savings account
      {"F", 3, false, 0, 0, "30"},  // a salary by DOC/TED to another holder is a salary
      {"F", 3, true, 8, 10, "10"}, {"P", 3, false, 0, 0, "30"},
  };
  for (const Caso& c : casos) {
    pl::TnModoSaver diretor(pl::TnModo::EhDiretorDividendo, c.diretor);
    TnmoxUtilsExportSal u = Codigos(c.tipoConta);
    u.TipoGeracao = c.tipoGeracao;
    u.TipoContr = c.tipoContr;
    u.IdentServ = c.identServ;
    EXPECT_EQ(u.PegarCodigoTipoPgto(), c.esperado) << c.tipoGeracao << " " << c.tipoConta << " " << c.diretor
                                                   << " " << c.tipoContr << " " << c.identServ;
  }
}

TEST(UtilsExportSal, TipoServicoEContaDeTerceiros) {
  struct Caso {
    int tipoExportacao, tipoContr, tipoConta;
    const char* chave;
    const char* esperado;
  } casos[] = {
      {1, 0, 1, "F000001", "30"}, {1, 11, 1, "F000001", "20"}, {1, 12, 1, "F000001", "20"},
      // A salary by DOC/TED stays in the salaries' service (FEBRABAN G025 '30').
      {1, 0, 3, "F000001", "30"}, {1, 11, 3, "F000001", "20"},
      {4, 0, 3, "F000001", "30"},  // kind 4 looks only at the key
      {4, 0, 1, "T000009", "20"},
  };
  for (const Caso& c : casos) {
    TnmoxUtilsExportSal u = Codigos(c.tipoConta);
    u.TipoExportacao = c.tipoExportacao;
    u.TipoContr = c.tipoContr;
    u.IdCliEmp = c.chave;
    EXPECT_EQ(u.PegarTipoServico(), c.esperado)
        << c.tipoExportacao << " " << c.tipoContr << " " << c.tipoConta;
  }
}

TEST(UtilsExportSal, FinalidadesDocTedEValidador) {
  struct Caso {
    int tipoConta;
    double valor, limiar;
    int tipoServico;
    bool holerite;
    const char* tipoGeracao;
    const char* doc;
    const char* ted;
  } casos[] = {
      {3, 10, 0, 10, false, "F", "04", "     "},
      {3, 10, 0, 20, false, "F", "07", "     "},
      {3, 10, 0, 30, true, "F", "06", "     "},
      // The employee's status "21" once went into every payee's 218-219
      // with payslips ("2100004" in a TED): Itaú allows it only for a salary
      // credited in its checking account (service 30, form 01).
      {3, 10, 0, 40, true, "F", "  ", "     "},
      {3, 2000, 1000, 10, false, "F", "  ", "00003"},
      {3, 2000, 1000, 20, true, "F", "  ", "00005"},
      {3, 2000, 1000, 30, true, "F", "  ", "00004"},
      {1, 10, 0, 30, false, "F", "  ", "     "},
      // Alimony: the central bank's 00101 by TED, "13" by DOC, whatever the
      // service (it once went as 00005, a supplier's payment).
      {3, 2000, 1000, 20, true, "P", "  ", "00101"},
      {3, 2000, 1000, 30, false, "P", "  ", "00101"},
      {3, 10, 0, 30, false, "P", "13", "     "},
  };
  for (const Caso& c : casos) {
    TnmoxUtilsExportSal u = Codigos(c.tipoConta, c.valor, c.limiar);
    u.TipoServico = c.tipoServico;
    u.GerarHolerite = c.holerite;
    u.TipoGeracao = c.tipoGeracao;
    EXPECT_EQ(u.PegarFinalidadeDoc(), c.doc) << c.tipoConta << " " << c.valor << " " << c.tipoServico;
    EXPECT_EQ(u.PegarFinalidadeTed(), c.ted) << c.tipoConta << " " << c.valor << " " << c.tipoServico;
    if (c.tipoConta != 1) { EXPECT_EQ(u.PegarValidadorBanco(), std::string(c.doc) + c.ted); }
  }
  // Checking account of an employee: the 2-character part and five blanks;
  // a beneficiary there has no employee status.
  TnmoxUtilsExportSal u = Codigos(1);
  u.TipoGeracao = "P";
  EXPECT_EQ(u.PegarValidadorBanco(), "       ");
  u.TipoGeracao = "F";
  EXPECT_EQ(u.PegarValidadorBanco(), "21     ");
  u.CategeSocial = 901;
  EXPECT_EQ(u.PegarValidadorBanco(), "51     ");
  u.Razao = "0810";
  EXPECT_EQ(u.PegarValidadorBanco(), "       ");
}

TEST(UtilsExportSal, CodigoOperJaImpresso) {
  TnmoxUtilsExportSal u;
  u.TipoConta = 1;
  EXPECT_FALSE(u.EhCodOperJaImpressa());
  EXPECT_TRUE(u.EhCodOperJaImpressa());
  u.TipoConta = 2;
  EXPECT_FALSE(u.EhCodOperJaImpressa());
  u.TipoConta = 3;
  u.ValorCredito = 100;
  u.ValorTransfEletronica = 50;
  EXPECT_FALSE(u.EhCodOperJaImpressa());  // "41"
  ASSERT_TRUE(u.ContaCodigoOper);
  EXPECT_EQ(u.ContaCodigoOper->size(), 3u);
  EXPECT_EQ(u.ContaCodigoOper->at("41"), 3);
  EXPECT_EQ(u.ContaCodigoOper->at("05"), 2);
}

TEST(UtilsExportSal, InscricaoDaEmpresa) {
  EXPECT_EQ(TnmoxUtilsExportSal::PegarTipoInscricao(3), 1);
  EXPECT_EQ(TnmoxUtilsExportSal::PegarTipoInscricao(2), 2);
  EXPECT_EQ(TnmoxUtilsExportSal::PegarNumeroInscricao(3, "12345678000195", "12345678909"), "12345678909");
  EXPECT_EQ(TnmoxUtilsExportSal::PegarNumeroInscricao(2, "12345678000195", "12345678909"), "12345678000195");
}

TEST(UtilsExportSal, RemoverCaracteresEspeciais) {
  struct Caso {
    const char* texto;
    const char* esperado;
  } casos[] = {
      {"RUA A-1, Nº 20", "RUAA1N20"},
      {"Ação   São-João (bloco \"B\")", "AçãoSãoJoãoblocoB"},  // accented letters stay
      {"<a>!@#$%¨&*()_+={}[]?;:,|~^´`æÆøØƒªº¿®½¼ßµþýÝ./\\§-'£", "a"},
      {"", ""},
  };
  for (const Caso& c : casos) EXPECT_EQ(TnmoxUtilsExportSal::RemoverCaracteresEspeciais(c.texto), c.esperado);
}

TEST(UtilsExportSal, NumeroDoDocumentoAtribuidoPelaEmpresa) {
  TArqSal dados;
  TRegE& r = dados.GetRegE(dados.AddRegE());
  r.ChaveFavorecido = "F000123";
  r.DataPgto = pl::EncodeDate(2026, 3, 5);
  r.CodigoTipoCalc = 8;
  EXPECT_EQ(TnmoxUtilsExportSal::ObterNumDocAtribuidoParaEmpresa(dados, 0, false), "FA050300000000000123");
  r.ChaveFavorecido = "P000045";
  r.CodigoBenef = 2;
  r.CodigoTipoCalc = 0;
  EXPECT_EQ(TnmoxUtilsExportSal::ObterNumDocAtribuidoParaEmpresa(dados, 0, false), "PO050300020000000045");

  struct Caso {
    const char* chave;
    int categoria, tipoCalc;
    bool mesmaData;
    const char* letra;
  } casos[] = {
      {"T000001", 111, 8, false, "M"},  {"F000001", 111, 8, false, "I"},  {"F000001", 101, 0, true, "M"},
      {"F000001", 101, 0, false, "O"},  {"F000001", 101, 50, false, "O"}, {"F000001", 101, 52, false, "O"},
      {"F000001", 101, 60, false, "O"}, {"F000001", 101, 1, false, "M"},  {"F000001", 101, 7, true, "M"},
      {"F000001", 101, 7, false, "C"},  {"F000001", 101, 9, false, "C"},  {"F000001", 101, 8, true, "A"},
      {"F000001", 101, 10, false, "L"}, {"F000001", 101, 12, false, "P"}, {"F000001", 101, 15, false, "G"},
      {"F000001", 101, 20, false, "D"}, {"F000001", 101, 21, false, "F"}, {"F000001", 101, 61, false, "M"},
  };
  for (const Caso& c : casos)
    EXPECT_EQ(TnmoxUtilsExportSal::LetraDocumento(c.chave, c.categoria, c.tipoCalc, c.mesmaData), c.letra)
        << c.chave << " " << c.categoria << " " << c.tipoCalc << " " << c.mesmaData;
}

}  // namespace
