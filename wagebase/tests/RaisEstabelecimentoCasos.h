#pragma once
// The RAIS establishment record: the establishments a run declares, the
// fields of their records, the size and Simples checks and the union
// contributions of the own-company record.
#include <memory>
#include <string>

#include "platform/core/DateUtils.h"
#include "platform/ui/MessageTree.h"
#include "wagebase/rais-caged/Dadosrais.h"
#include "wagebase/rais-caged/nmoxORais.h"
#include "wagebase/tests/SharedRulesBanco.h"

namespace teste_regras {

class RaisEstabelecimento : public BancoRegras {
 protected:
  void SetUp() override {
    BancoRegras::SetUp();
    if (IsSkipped()) return;
    Inserir("EMPRESA", "CODIGOEMPRESA, NOMEEMPRESA", pl::VarArrayOf({1, "Padaria São João & Filhos Ltda"}));
    Inserir("CFGEMPRESAMOX", "CODIGOEMPRESA, GERARAIS, UTILRATEIO", pl::VarArrayOf({1, "1", 0}));
    Inserir("CFGEMPRESAKIV", "CODIGOEMPRESA, TIPOENQUAD", pl::VarArrayOf({1, 4}));
    Inserir("CFGEMPRESAMOXOPCAO", "CODIGOEMPRESA, DATAOPCAO, PORTEEMP", pl::VarArrayOf({1, D(2020, 1, 1), 6}));
    Inserir("TIPOLOGRADOURO", "CODIGOTIPOLOGR, DESCRTIPOLOGR", pl::VarArrayOf({1, "Avenida"}));
    Inserir("MUNICIPIO", "SIGLAESTADO, CODIGOMUNIC, NOMEMUNIC, CODIGORAIS", pl::VarArrayOf({"SP", 50308, "São Paulo", "7107"}));
    Estab(1, "12345678000195", D(2030, 6, 30));
    Estab(2, "12345678000276", D(2024, 8, 31));
    Estab(3, "12345678000357", D(2023, 12, 31));  // closed before the year
    Inserir("SOCIO", "CODIGOEMPRESA, CODIGOSOCIO", pl::VarArrayOf({1, 1}));
    Inserir("SOCIO", "CODIGOEMPRESA, CODIGOSOCIO", pl::VarArrayOf({1, 2}));
    Inserir("SINDICATO", "CODIGOSIND, INSCRFEDERAL", pl::VarArrayOf({7, "11.111.111/0001-11"}));
    Inserir("PERIODOCALCULO", "CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET", pl::VarArrayOf({1, 1, 1, D(2024, 3, 1)}));
    for (int tipo : {1, 2, 4})
      Inserir("GRCS", "CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, TIPOGRCS, VALORCONTRIB, CODIGOSIND",
              pl::VarArrayOf({1, 1, 1, tipo, 10.0 * tipo, 7}));
  }
  static void Estab(int estab, const char* cnpj, pl::Variant encerramento) {
    Inserir("ESTAB",
            "CODIGOEMPRESA, CODIGOESTAB, TIPOINSCR, INSCRFEDERAL, CODIGOTIPOLOGR, ENDERESTAB, NUMENDERESTAB, "
            "COMPLENDERESTAB, BAIRROENDERESTAB, CEPENDERESTAB, SIGLAESTADO, CODIGOMUNIC, DDDFONE, NUMEROFONE, EMAIL, "
            "CODIGOATIVFEDERAL, CODIGONATURJURID, DATAINICIOATIV, DATAENCERATIV, INSCRCAEPF",
            pl::VarArrayOf({1, estab, 2, cnpj, 1, "Paulista, bloco B", "1500", "conj. 12", "Bela Vista", "01310-100",
                            "SP", 50308, "11", "32221111", "rh@padaria.com.br", "4721-1/02", "206-2", D(2001, 1, 2),
                            encerramento, "123456789001-1"}));
    Inserir("CFGESTABMOX",
            "CODIGOEMPRESA, CODIGOESTAB, PARTICPAT, PATSERVPROPRIO, PATREFEICAOCONV, CENTRALRECOLHSIND, SINDICALIZADA, "
            "TIPOCONTROLEPONTO",
            pl::VarArrayOf({1, estab, "1", 60, 40, 1, 2, "02"}));
  }
  // Opens the establishments of 2024 and positions on `estab`.
  std::unique_ptr<TmoxORais> Rais(int gerar = 2) {
    auto r = std::make_unique<TmoxORais>();
    r->FRais = &rais_;
    r->MsgLista = &msg_;
    r->PrepararParametros(2024);
    r->ACurTipo1 = pl::ExecutarSQL(TmoxORais::PegarSQLCurTipo1(gerar, 2024, pl::EncodeDate(2024, 1, 1),
                                                               pl::EncodeDate(2024, 12, 31),
                                                               TmoxORais::MontarFilterEmp("1", "", 0)));
    return r;
  }
  TRais rais_;
  pl::TnListaMensagem msg_;
};

TEST_P(RaisEstabelecimento, RegistroDoEstabelecimentoEChecagemDoPorte) {
  auto r = Rais();
  ASSERT_EQ(r->ACurTipo1->RecordCount(), 2);  // establishment 3 closed before the year
  r->ACurTipo1->First();
  r->AdicionarEstabelecimento(0, "00", 12345678000195LL, 0, 0, 0);
  EXPECT_EQ(r->IndiceEstabelecimento(), 0);
  const TReg1& a = rais_.GetReg1(0);
  EXPECT_EQ(a.CodigoEmpresa, 1);
  EXPECT_EQ(a.InscrEstab, 12345678000195LL);
  EXPECT_EQ(a.PrefixoEstab, "00");
  EXPECT_EQ(a.TipoInscr, 1);
  EXPECT_EQ(a.SemMovimento, 0);
  EXPECT_EQ(a.InscrCaepf, "1234567890011");
  EXPECT_EQ(a.NomeEstab, "Padaria São João  Filhos Ltda");
  EXPECT_EQ(a.EnderEstab, "Avenida Paulista bloco B");
  EXPECT_EQ(a.NumeroEnder, 1500);
  EXPECT_EQ(a.ComplEnder, "conj 12");
  EXPECT_EQ(a.Bairro, "Bela Vista");
  EXPECT_EQ(a.Cep, 1310100);
  EXPECT_EQ(a.CodigoMunicRais, 7107);
  EXPECT_EQ(a.NomeMunic, "SÃO PAULO");
  EXPECT_EQ(a.SiglaEstado, "SP");
  EXPECT_EQ(a.DDDFone, 11);
  EXPECT_EQ(a.NumeroFone, 32221111);
  EXPECT_EQ(a.EMail, "rh@padaria.com.br");
  EXPECT_EQ(a.AtivFederal, 4721102);
  EXPECT_EQ(a.NaturJuridica, 2062);
  EXPECT_EQ(a.Propriet, 2);
  EXPECT_EQ(a.MesDataBase, 5);  // no union base month known
  EXPECT_EQ(a.ParticPAT, 1);
  EXPECT_EQ(a.PorcServProp, 60);
  EXPECT_EQ(a.PorcRefConv, 40);
  EXPECT_EQ(a.PorcAdmCozinha, 0);
  EXPECT_EQ(a.DataEncer, 0);  // activity ends after the year
  EXPECT_EQ(a.EncerAtiv, 2);
  EXPECT_EQ(a.CentralRecolhSind, 1);
  EXPECT_EQ(a.Sindicalizada, 2);
  EXPECT_EQ(a.TipoControlePonto, "02");
  // size 4 is declared as 3; the Simples class 6 disagrees with it
  EXPECT_EQ(a.PorteEmp, 3);
  EXPECT_EQ(a.OptanteSimples, 2);
  ASSERT_EQ(msg_.Filhos().size(), 1u);
  const pl::TnMensagemNo* titulo = msg_.No(msg_.Filhos()[0]);
  EXPECT_EQ(titulo->Tipo, 1);
  EXPECT_EQ(titulo->Texto,
            "Empresa com Enquadramento discordante do Porte Empresa - Verifique as informações de acordo com manual da Rais");
  ASSERT_EQ(titulo->Filhos.size(), 1u);
  EXPECT_EQ(msg_.No(titulo->Filhos[0])->Texto, "Empresa: 0001");
  EXPECT_EQ(msg_.No(titulo->Filhos[0])->Tipo, 2);
  // union contributions of the own record: 9991 contribution, 9992 fee, 9994 dues
  EXPECT_EQ(a.InscrFedContrSind, 11111111000111LL);
  EXPECT_DOUBLE_EQ(a.ValorContrSind, 10.0);
  EXPECT_DOUBLE_EQ(a.ValorTaxaAssist, 20.0);
  EXPECT_DOUBLE_EQ(a.ValorMensSind, 40.0);
  EXPECT_EQ(a.InscrFedCustConfed, 0);

  // A service-taker record of a CNPJ: no CEI link, no union contributions.
  r->AdicionarEstabelecimento(0, r->IncrementarPrefixo(), 12345678000195LL, 99888777000166LL, 2, 30);
  const TReg1& t = rais_.GetReg1(1);
  EXPECT_EQ(t.PrefixoEstab, "01");
  EXPECT_EQ(t.CodigoOutEmp, 30);
  EXPECT_EQ(t.CEIVincCNPJ, 0);
  EXPECT_EQ(t.ValorContrSind, 0.0);
  EXPECT_EQ(t.InscrFedContrSind, 0);
  // A works of another inscription type keeps its inscription.
  r->AdicionarEstabelecimento(1, r->IncrementarPrefixo(), 12345678000195LL, 123456789012LL, 3, 31);
  EXPECT_EQ(rais_.GetReg1(2).CEIVincCNPJ, 123456789012LL);
  EXPECT_EQ(rais_.GetReg1(2).SemMovimento, 1);
  EXPECT_EQ(r->IndiceEstabelecimento(), 2);

  // The second establishment ends its activity within the year.
  r->ACurTipo1->Next();
  r->AdicionarEstabelecimento(0, "00", 12345678000276LL, 0, 0, 0);
  EXPECT_EQ(rais_.GetReg1(3).DataEncer, pl::EncodeDate(2024, 8, 31));
  EXPECT_EQ(rais_.GetReg1(3).EncerAtiv, 1);
}

TEST_P(RaisEstabelecimento, PorteDoSimplesEMesDataBase) {
  struct C {
    int porte, classe;
    int porteEmp, optante;
    bool mensagem;
  } casos[] = {{3, 6, 1, 1, false}, {2, 5, 2, 2, false}, {1, 2, 3, 2, true}, {5, 0, 5, 2, false}};
  for (const C& c : casos) {
    pl::ExecutarSQLDireto("UPDATE CFGEMPRESAKIV SET TIPOENQUAD = :P", pl::Variant(c.porte));
    pl::ExecutarSQLDireto("UPDATE CFGEMPRESAMOXOPCAO SET PORTEEMP = :P", pl::Variant(c.classe));
    rais_ = TRais();
    msg_.Limpar();
    auto r = Rais();
    r->ACurTipo1->First();
    r->AdicionarEstabelecimento(0, "00", 1, 0, 0, 0);
    EXPECT_EQ(rais_.GetReg1(0).PorteEmp, c.porteEmp) << c.porte;
    EXPECT_EQ(rais_.GetReg1(0).OptanteSimples, c.optante) << c.porte;
    EXPECT_EQ(!msg_.IsEmpty(), c.mensagem) << c.porte;
  }
  // The unions' base month, when known.
  Inserir("SINDICATO", "CODIGOSIND, MESDATABASE", pl::VarArrayOf({8, 3}));
  Inserir("FUNCSINDICATO", "CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, CODIGOSIND", pl::VarArrayOf({1, 1, D(2022, 1, 1), 8}));
  rais_ = TRais();
  auto r = Rais();
  r->ACurTipo1->First();
  r->AdicionarEstabelecimento(0, "00", 1, 0, 0, 0);
  EXPECT_EQ(rais_.GetReg1(0).MesDataBase, 3);
}

TEST_P(RaisEstabelecimento, EstabelecimentosPelaEntregaEUmaInscricaoSindicalSemDigitosFalha) {
  Inserir("RAISREG1", "ANOBASE, CODIGOEMPRESA, INSCRESTAB, PREFIXOESTAB, ENTREGUE", pl::VarArrayOf({2024, 1, 1, "00", "1"}));
  EXPECT_EQ(Rais(2)->ACurTipo1->RecordCount(), 2);
  EXPECT_EQ(Rais(1)->ACurTipo1->RecordCount(), 0);  // the company was delivered
  EXPECT_EQ(Rais(0)->ACurTipo1->RecordCount(), 2);
  // A company list that is not codes and ranges never reaches the statement.
  EXPECT_NE(MensagemDe([] { TmoxORais::MontarFilterEmp("1;DROP", "", 0); }).find("Seleção inválida"), std::string::npos);
  EXPECT_EQ(TmoxORais::MontarFilterEmp("1..5", " ", 3), pl::FilterInterval("em.CodigoEmpresa", "1..5"));

  pl::ExecutarSQLDireto("UPDATE SINDICATO SET INSCRFEDERAL = 'isento'");
  auto r = Rais();
  r->ACurTipo1->First();
  EXPECT_NE(MensagemDe([&] { r->AdicionarEstabelecimento(0, "00", 1, 0, 0, 0); }).find("Inscrição federal do sindicato"),
            std::string::npos);
}

}  // namespace teste_regras
